/*
 * Finds the committed runs, sets up a throwaway folder for each and compares what a run gave with
 * the text committed beside its script. A GoldenRun from Runs() goes to WorkingFolder, which finds
 * the starting scores through its script path; the caller plays the run there, gives the result to
 * MatchesGolden and removes the folder itself. With Updating() true, MatchesGolden overwrites the
 * golden text and succeeds without comparing.
 */
#include "golden.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/files/data_files.h"

namespace tinsel::golden {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<GoldenRun> Runs() {
    std::vector<GoldenRun> runs;
    for (const fs::directory_entry& entry : fs::directory_iterator(GoldenFile("runs"))) {
        if (entry.path().extension() != ".keys") continue;
        std::ifstream in(entry.path());
        std::string first;
        std::getline(in, first);
        constexpr std::string_view Header = "# run: ";
        // A script without the header still counts as a run, with empty options.
        const std::string options = first.starts_with(Header) ? first.substr(Header.size()) : "";
        runs.push_back({entry.path().stem().string(), entry.path(), options});
    }
    // A directory iterator promises no order, so sorting keeps the runs in the same order on every
    // machine.
    std::sort(runs.begin(), runs.end(),
              [](const GoldenRun& a, const GoldenRun& b) { return a.name < b.name; });
    return runs;
}

fs::path WorkingFolder(const GoldenRun& run, const std::string& purpose) {
    // Purpose, process id and run name together keep apart the folders of tests that run at the
    // same time.
    const fs::path folder = fs::temp_directory_path() / ("tinsel-golden-" + purpose + "-" +
                                                         std::to_string(getpid()) + "-" + run.name);
    // A folder left by an earlier process with the same id must go first, since copy_file throws
    // when its target exists.
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    std::vector<std::string> files;
    for (int32_t k = 0; k < SampleCount; ++k) files.push_back(SampleFile(Sample{k}));
    for (int32_t k = 0; k < SongCount; ++k) files.push_back(SongFile(Song{k}));
    for (const std::string& file : files)
        fs::copy_file(fs::path(TINSEL_DATA_DIR) / file, folder / "data" / file);
    const fs::path scores = fs::path(run.script).replace_extension(".scores");
    if (fs::exists(scores)) fs::copy_file(scores, folder / "data" / ScoreFile);
    return folder;
}

std::string ReadText(const fs::path& file) {
    // Binary mode keeps line endings as they are, so MatchesGolden compares byte for byte.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path GoldenFile(const std::string& name) { return fs::path(TINSEL_GOLDEN_DIR) / name; }

bool Updating() {
    const char* update = std::getenv("TINSEL_GOLDEN_UPDATE");
    return update != nullptr && std::string_view(update) == "1";
}

::testing::AssertionResult MatchesGolden(const fs::path& golden, const std::string& actual) {
    if (Updating()) {
        std::ofstream(golden, std::ios::binary) << actual;
        return ::testing::AssertionSuccess() << "rewrote " << golden;
    }
    if (!fs::exists(golden)) {
        return ::testing::AssertionFailure()
               << golden << " is missing: scripts/golden --update writes it";
    }
    const std::string expected = ReadText(golden);
    if (expected == actual) return ::testing::AssertionSuccess();
    const std::vector<std::string> want = Lines(expected), got = Lines(actual);
    size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
    auto side = [](const std::vector<std::string>& lines, size_t k) {
        return k < lines.size() ? lines[k] : std::string("(the end)");
    };
    return ::testing::AssertionFailure()
           << golden.filename() << " differs from line " << line + 1
           << "\n  golden: " << side(want, line) << "\n  now:    " << side(got, line)
           << "\n(scripts/golden --update rewrites it, if the change is meant)";
}

}  // namespace tinsel::golden
