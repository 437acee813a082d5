#include "platform/files/data_files.h"

#include <cstdio>

namespace tinsel {

namespace {

// The folder's numbering: samples from 000, songs from 006, the scores at 011.
constexpr int32_t FirstSongNumber = 6;

std::string NumberedFile(int32_t number) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.t98", static_cast<int>(number));
    return name;
}

}  // namespace

std::string SampleFile(int32_t sample) { return NumberedFile(sample); }

std::string SongFile(int32_t song) { return NumberedFile(FirstSongNumber + song); }

std::string SongRenderPath(const std::string& songPath) {
    return std::filesystem::path(songPath).replace_extension(".ogg").string();
}

std::filesystem::path LockFile(const std::filesystem::path& file) {
    return file.string() + ".lock";
}

}  // namespace tinsel
