// Replays proved by the simulator: a recorded game replayed from its file
// gives the trace and the frames of its original run, byte for byte, and a
// replay edited afterwards fails the proof.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_replay.h"
#include "replay/replay.h"
#include "replay/replay_store.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

// Runs the simulator as a separate program and judges it by its exit code, its messages and the
// files it writes. A key script is played and recorded, the recording is played back, and the
// traces and frames of the two runs are compared. The second test alters a recording and expects
// the playback to refuse it or to find it unequal. All runs of a test share one folder, so scores
// and output left by one run must be cleared wherever they could reach the next.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The line end that closes the file adds no empty line, so a trace has as many entries as lines. A
// file that cannot be opened gives no lines.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The integer after "key": in a trace line.
int Field(std::string_view line, std::string_view key) {
    // The quotes and the colon keep a key from matching inside a longer one. The key must be in
    // the line. atoi stops at the first character after the number, so "state":27, gives 27.
    const std::string pattern = "\"" + std::string(key) + "\":";
    return std::atoi(std::string(line.substr(line.find(pattern) + pattern.size())).c_str());
}

class ReplaySimTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process number and test name make the folder this test's own, so tests can run side by
        // side.
        dir = fs::temp_directory_path() /
              ("tinsel-replay-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        for (const auto& entry : fs::directory_iterator(TINSEL_DATA_DIR)) {
            // The score file is not linked: each run then starts without old scores, and what it
            // saves stays in this folder. The other data files are links, so the data folder's
            // path must be absolute to be found from here.
            if (entry.path().filename() != "011.t98")
                fs::create_symlink(entry.path(), dir / "data" / entry.path().filename());
        }
    }
    // Removing the folder removes the links in it, not the files they point to.
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& arguments) const {
        // The program runs inside the test's folder, so relative names in the arguments refer to
        // files there. Each run overwrites the output of the one before, so Out and Errors tell of
        // the last run only.
        const std::string command = "cd '" + dir.string() + "' && '" TINSEL_SIM "' " + arguments +
                                    " >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        // The result is the exit code, or -1 if the shell did not end normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A committed script run as its first line says: "# run: --seed 5 --ticks 2000".
    int RunScript(const std::string& script, const std::string& arguments) const {
        const fs::path path = fs::path(TINSEL_TESTS_DIR) / script;
        // The prefix is cut off by its length alone, so a script's first line has to begin with
        // exactly "# run: ". The example above leaves "--seed 5 --ticks 2000".
        const std::string options = Lines(path).front().substr(std::string("# run: ").size());
        return Run(options + " --input '" + path.string() + "' " + arguments);
    }
    std::string Out() const { return ReadFile(dir / "stdout.txt"); }
    std::string Errors() const { return ReadFile(dir / "stderr.txt"); }
    // Parsing needs the version of this build, so the file must come from a simulator of the same
    // version.
    Replay Recorded(const std::string& name = "game.replay") const {
        return ParseReplay(ReadFile(dir / name), ReplayVersion());
    }

    fs::path dir;
};

using Trace = std::vector<std::string>;

// A removal that follows a removal with no piece dropped between: a chain.
bool Chains(const Trace& lines) {
    // A removal lasts several ticks and counts once, when state 29 begins. The states 16, 29, 29,
    // another, 29 count two and make a chain; 16, 29, 16, 29 do not, because 16 sets the count
    // back to 0.
    int removals = 0, last = 0;
    for (const std::string& line : lines) {
        const int state = Field(line, "state");
        if (state == 16) removals = 0;
        if (state == 29 && last != 29 && ++removals == 2) return true;
        last = state;
    }
    return false;
}

bool Shows(const Trace& lines, std::string_view key, int value) {
    for (const std::string& line : lines)
        if (Field(line, key) == value) return true;
    return false;
}

TEST_F(ReplaySimTest, ARecordedGameReplaysToItsOwnTraceAndFrames) {
    struct Case {
        const char* script;
        const char* what;
        ReplayEnd end;
        const char* name;                         // typed on the name entry, if it gets there
        std::function<bool(const Trace&)> shows;  // the game holds what the case is for
    } cases[] = {
        {"golden/runs/game.keys", "a game to the name entry", ReplayEnd::Curtain, "holly",
         [](const Trace& game) { return Shows(game, "state", 27); }},
        {"golden/runs/escape-removal.keys", "a game after one left with Escape in a removal",
         ReplayEnd::Curtain, nullptr,
         [](const Trace& game) { return Field(game.front(), "shrink_step") != 0; }},
        {"unit/replays/chains.keys", "removals that chain, levels up to 7", ReplayEnd::Curtain,
         "jo",
         [](const Trace& game) {
             return Chains(game) && Shows(game, "level", 1) && Shows(game, "level", 4) &&
                    Shows(game, "level", 7);
         }},
        {"unit/replays/second-game.keys", "a second game, its sound switched in play",
         ReplayEnd::Left, nullptr,
         [](const Trace& game) {
             return Field(game.front(), "hiscore_rank") == 0 && Shows(game, "sound_on", 0) &&
                    Shows(game, "music_on", 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scores and kept replays of the case before would change the new game's rank and start,
        // so both go.
        fs::remove(dir / "data" / "011.t98");
        fs::remove_all(dir / "data" / "replays");
        ASSERT_EQ(RunScript(c.script, "--trace original.jsonl --record game.replay"), 0)
            << Errors();
        const Replay replay = Recorded();
        EXPECT_EQ(replay.end, c.end);
        const Trace original = Lines(dir / "original.jsonl");
        ASSERT_GE(original.size(), static_cast<size_t>(replay.startTick - 1 + replay.ticks));
        const Trace game(original.begin() + replay.startTick - 1,
                         original.begin() + replay.startTick - 1 + replay.ticks);
        // This guards the script itself: a game that no longer reaches the situation would prove
        // nothing about it.
        EXPECT_TRUE(c.shows(game));
        if (c.name != nullptr) {
            // Its entry's replay is the very same file.
            const fs::path kept = dir / "data" / "replays" /
                                  ReplayFileName({c.name, std::to_string(replay.score),
                                                  std::to_string(replay.level)});
            EXPECT_EQ(ReadFile(kept), ReadFile(dir / "game.replay")) << kept;
        }

        // The first, middle and last tick of the game are drawn, for the same example 812, 2539
        // and 4267.
        const int64_t first = replay.startTick, last = replay.startTick - 1 + replay.ticks;
        const std::string frames = " --frames " + std::to_string(first) + "," +
                                   std::to_string((first + last) / 2) + "," + std::to_string(last);
        // The recording run saved its scores. They are removed so that the second run of the
        // script plays and draws the same as the first.
        fs::remove(dir / "data" / "011.t98");
        ASSERT_EQ(RunScript(c.script, frames + " --out original-frames"), 0) << Errors();
        // The playback is given the same tick numbers as the original, so its frames get the same
        // file names and can be paired.
        ASSERT_EQ(Run("--replay game.replay --trace replay.jsonl --out replay-frames" + frames), 0)
            << Out() << Errors();
        EXPECT_TRUE(Has(Out(), ": equal")) << Out();
        // The playback's trace holds the game alone, without the ticks before it, so it is
        // compared with the slice.
        EXPECT_EQ(Lines(dir / "replay.jsonl"), game);
        for (const auto& frame : fs::directory_iterator(dir / "original-frames")) {
            // A frame the playback did not write reads as empty and so differs from the original.
            EXPECT_EQ(ReadFile(frame.path()),
                      ReadFile(dir / "replay-frames" / frame.path().filename()))
                << frame.path().filename();
        }
        // Frames left here would be compared again in the next case, whose ticks are others.
        fs::remove_all(dir / "original-frames");
        fs::remove_all(dir / "replay-frames");
    }
}

TEST_F(ReplaySimTest, AReplayChangedAfterItWasSavedFailsTheProof) {
    ASSERT_EQ(RunScript("golden/runs/game.keys", "--record game.replay"), 0) << Errors();
    const std::string text = ReadFile(dir / "game.replay");
    const Replay replay = Recorded();
    // The untouched file must pass first, or the failures below would say nothing about the
    // changes.
    ASSERT_EQ(Run("--replay game.replay"), 0) << Errors();

    // One event moved by a tick, by hand: the check tells.
    const ReplayEvent& moved = replay.events[10];
    // The line ends on both sides make the text match one whole event. At tick 40 with code 37,
    // "40 down 37" becomes "41 down 37". The event has to be a key going down, which the search
    // below confirms.
    const std::string line =
        "\n" + std::to_string(moved.tick) + " down " + std::to_string(moved.code) + "\n";
    const std::string later =
        "\n" + std::to_string(moved.tick + 1) + " down " + std::to_string(moved.code) + "\n";
    std::string edited = text;
    ASSERT_NE(edited.find(line), std::string::npos);
    edited.replace(edited.find(line), line.size(), later);
    // The stream is a temporary, so the file is written and closed before the simulator opens it.
    std::ofstream(dir / "moved.replay", std::ios::binary) << edited;
    EXPECT_EQ(Run("--replay moved.replay"), 4);
    EXPECT_TRUE(Has(Errors(), "moved.replay has been changed since it was saved")) << Errors();

    // Made whole again by a forger, each lie is found by playing it.
    Replay higher = replay, cut = replay, early = replay;
    higher.score += 250;
    // Half of the key events are dropped while the score and length still claim the full game.
    cut.events.resize(cut.events.size() / 2);
    early.ticks -= 1;
    for (const auto& [name, forged] :
         {std::pair{"higher", higher}, std::pair{"cut", cut}, std::pair{"early", early}}) {
        // ReplayText writes the whole file anew from the changed values, so it is not turned away
        // as edited, and only the playing can show the difference.
        std::ofstream(dir / "forged.replay", std::ios::binary) << ReplayText(forged);
        EXPECT_EQ(Run("--replay forged.replay"), 4) << name << Out() << Errors();
        // A playback that ran and came out different says so on standard output; the edited file
        // above was reported on the error output.
        EXPECT_TRUE(Has(Out(), "NOT equal")) << name << Out();
    }

    // Another version's replay, and a file that is none, cannot be run at all.
    Replay other = replay;
    other.version = "0.0.1";
    std::ofstream(dir / "other.replay", std::ios::binary) << ReplayText(other);
    // Exit code 2 means that nothing was played, and 4 that the proof failed.
    EXPECT_EQ(Run("--replay other.replay"), 2);
    EXPECT_TRUE(Has(Errors(), "is a replay of tinsel 0.0.1, and this is tinsel ")) << Errors();
    EXPECT_EQ(Run("--replay data/011.t98"), 2);
    EXPECT_TRUE(Has(Errors(), "is not a replay of tinsel")) << Errors();
    // A replay brings its own seed, so giving another beside it is refused.
    EXPECT_EQ(Run("--replay game.replay --seed 3"), 2);
}

}  // namespace
}  // namespace tinsel
