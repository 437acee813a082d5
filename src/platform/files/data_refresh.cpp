/*
 * Walks a fixed list of names and, for each, reads the game's own file whole before the player's
 * copy is looked at, then replaces that copy only when its bytes differ. The first failure throws
 * and ends the walk: files already copied stay, and a later run skips them while they are equal.
 * Both sides are read under the same size limit.
 */
#include "platform/files/data_refresh.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/data_files.h"
#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"
#include "platform/files/save_problem.h"

namespace tinsel {

namespace {

namespace fs = std::filesystem;

// Above the largest render by far.
constexpr size_t MaxDataBytes = size_t{64} << 20;

std::vector<std::string> GameDataNames() {
    std::vector<std::string> names;
    // Six samples, then five songs each followed by its render: 6 + 2 * 5 = 16 names.
    names.reserve(SampleCount + 2 * SongCount);
    for (int32_t k = 0; k < SampleCount; ++k) names.push_back(SampleFile(Sample{k}));
    for (int32_t n = 0; n < SongCount; ++n) {
        names.push_back(SongFile(Song{n}));
        names.push_back(SongRenderPath(SongFile(Song{n})));
    }
    return names;
}

// What the player may do when the data cannot be copied.
const char* AdviceOn(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::NotOurs: return "move it away and start again";
        case SaveProblem::DiskFull: return "make room and start again";
        case SaveProblem::NotAllowed: return "let Tinsel write there and start again";
        default: return "start again";
    }
}

// A copy that fails is said in the game's words, the reason after them.
void CopyInto(const fs::path& to, const std::string& name, const std::string& bytes) {
    try {
        fs::create_directories(to);
        const FileContents copy = ReadBoundedFile(to / name, MaxDataBytes);
        // An equal copy is not written again. Any other outcome, a missing, unreadable or
        // oversized copy included, goes on to ReplaceFile, which throws if it cannot put the file
        // there.
        if (copy.status == FileContents::Status::Read && copy.bytes == bytes) return;
        ReplaceFile(to / name, bytes);
    } catch (const std::exception& error) {
        const SaveProblem problem = SaveProblemOf(error);
        throw std::runtime_error("the game's data cannot be copied into " + to.string() + ": " +
                                 SaveProblemWords(problem) + "; " + AdviceOn(problem) + " (" +
                                 error.what() + ")");
    }
}

}  // namespace

void RefreshGameData(const fs::path& from, const fs::path& to) {
    for (const std::string& name : GameDataNames()) {
        const FileContents source = ReadBoundedFile(from / name, MaxDataBytes);
        if (source.status != FileContents::Status::Read) {
            // A missing file comes with an empty `problem`, so its words are supplied here.
            const std::string problem =
                source.status == FileContents::Status::Missing ? "is missing" : source.problem;
            throw std::runtime_error("the game's own data is not whole; install it again (" +
                                     (from / name).string() + " " + problem + ")");
        }
        CopyInto(to, name, source.bytes);
    }
}

}  // namespace tinsel
