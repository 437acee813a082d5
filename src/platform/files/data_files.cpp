/*
 * Builds the data folder's file names from enum values and derives render and lock names from a
 * given path.
 */
#include "platform/files/data_files.h"

#include <cstdio>

namespace tinsel {

namespace {

std::string NumberedFile(int32_t number) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.t98", static_cast<int>(number));
    return name;
}

}  // namespace

std::string SampleFile(Sample sample) { return NumberedFile(static_cast<int32_t>(sample)); }

std::string SongFile(Song song) {
    return NumberedFile(FirstSongNumber + static_cast<int32_t>(song));
}

std::string SongRenderPath(const std::string& songPath) {
    return PathOfText(songPath).replace_extension(".ogg").string();
}

std::filesystem::path LockFile(const std::filesystem::path& file) {
    std::filesystem::path lock = file;
    // Appended to the whole name, where replace_extension would drop ".t98".
    return lock += ".lock";
}

std::filesystem::path PathOfText(std::string_view text) {
    // The char8_t string makes the path take the bytes as UTF-8.
    return std::u8string(text.begin(), text.end());
}

}  // namespace tinsel
