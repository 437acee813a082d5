// The committed runs replayed by the simulator: each trace, its exit code and
// the score file it leaves must be what they were.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "golden.h"
#include "trace_digest.h"

namespace tinsel::golden {
namespace {

namespace fs = std::filesystem;

TEST(GoldenRunsTest, EachRunGivesItsTraceExitCodeAndScores) {
    const std::vector<GoldenRun> runs = Runs();
    ASSERT_FALSE(runs.empty());
    for (const GoldenRun& run : runs) {
        SCOPED_TRACE(run.name);
        const fs::path folder = WorkingFolder(run, "trace");
        const std::string command = std::string(TINSEL_SIM) + " " + run.options + " --input '" +
                                    run.script.string() + "' --data '" + folder.string() +
                                    "' --trace '" + (folder / "trace.jsonl").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        std::string result = DigestTrace(ReadText(folder / "trace.jsonl"));
        result += "exit code " + std::to_string(WEXITSTATUS(status)) + "\n";
        if (fs::exists(folder / "data/011.t98")) {
            result += "data/011.t98:\n" + ReadText(folder / "data/011.t98");
        }
        EXPECT_TRUE(MatchesGolden(GoldenFile("runs") / (run.name + ".trace"), result));
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace tinsel::golden
