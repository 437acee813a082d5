#include "platform/files/data_refresh.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/data_files.h"
#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"

namespace tinsel {

namespace {

namespace fs = std::filesystem;

// Above the largest render by far.
constexpr size_t MaxDataBytes = size_t{64} << 20;

std::vector<std::string> GameDataNames() {
    std::vector<std::string> names;
    names.reserve(SampleCount + 2 * SongCount);
    for (int32_t k = 0; k < SampleCount; ++k) names.push_back(SampleFile(k));
    for (int32_t n = 0; n < SongCount; ++n) {
        names.push_back(SongFile(n));
        names.push_back(SongRenderPath(SongFile(n)));
    }
    return names;
}

}  // namespace

void RefreshGameData(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const std::string& name : GameDataNames()) {
        const FileContents source = ReadBoundedFile(from / name, MaxDataBytes);
        if (source.status != FileContents::Status::Read) {
            const std::string problem =
                source.status == FileContents::Status::Missing ? "is missing" : source.problem;
            throw std::runtime_error((from / name).string() + " " + problem);
        }
        const FileContents copy = ReadBoundedFile(to / name, MaxDataBytes);
        if (copy.status == FileContents::Status::Read && copy.bytes == source.bytes) continue;
        ReplaceFile(to / name, source.bytes);
    }
}

}  // namespace tinsel
