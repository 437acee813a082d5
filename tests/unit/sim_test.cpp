// The simulator as outside checkers use it: the binary run on scripts in a
// working folder of its own, its trace, exit codes and frames read back.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files/replace_file.h"
#include "scores/hiscore_format.h"
#include "scores/score_store.h"

namespace {

namespace fs = std::filesystem;

// The value of `key` in a trace line, as its JSON text.
std::string_view Value(std::string_view line, std::string_view key) {
    // The opening quote is part of the pattern, so looking for map does not stop inside
    // "frame_map" or "remove_map".
    const std::string pattern = "\"" + std::string(key) + "\":";
    const size_t start = line.find(pattern);
    // An empty view means the key is absent. A present but empty string still gives its two
    // quotes, so the two cases stay apart.
    if (start == std::string_view::npos) return {};
    std::string_view rest = line.substr(start + pattern.size());
    size_t end = 0;
    // A string runs to the next quote and keeps both of its own: a map of 180 digits comes back as
    // 182 characters.
    if (rest.front() == '"') {
        end = rest.find('"', 1) + 1;
    } else {
        // Commas inside brackets belong to the value. In [[4,0],[5,0]],"next" the depth goes to 2
        // and back, and the scan stops at the comma after the last bracket, where it is 0 again.
        int depth = 0;
        for (; end < rest.size(); ++end) {
            const char c = rest[end];
            if (c == '[') ++depth;
            if (c == ']') --depth;
            if (depth == 0 && (c == ',' || c == '}')) break;
        }
    }
    return rest.substr(0, end);
}

int64_t Integer(std::string_view line, std::string_view key) {
    const std::string_view text = Value(line, key);
    int64_t value = -999999;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to use up the whole text, so a missing key, a quoted string or trailing
    // characters fail the test. Where nothing could be parsed, the caller goes on with -999999.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size())
        << key << " is not an integer in " << line;
    return value;
}

// The integers of a JSON array, nested arrays flattened.
std::vector<int64_t> Integers(std::string_view line, std::string_view key) {
    const std::string_view text = Value(line, key);
    EXPECT_TRUE(text.size() >= 2 && text.front() == '[' && text.back() == ']') << key;
    std::vector<int64_t> values;
    for (const char* at = text.data(); at < text.data() + text.size();) {
        // Brackets and commas are skipped alike, which is what flattens nesting: [[4,0],[5,0]]
        // gives 4, 0, 5, 0, and [] gives no values.
        if (*at == '[' || *at == ']' || *at == ',') {
            ++at;
            continue;
        }
        int64_t value = 0;
        const auto [end, error] = std::from_chars(at, text.data() + text.size(), value);
        if (error != std::errc()) {
            ADD_FAILURE() << key << " holds more than integers: " << text;
            // Nothing was consumed, so going on would meet the same character for ever.
            break;
        }
        values.push_back(value);
        at = end;
    }
    return values;
}

// A file that cannot be opened reads as an empty string, without an error of its own.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("tinsel-sim-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        // The generated samples and songs, but a high-score file of the test's own.
        for (const auto& entry : fs::directory_iterator(TINSEL_DATA_DIR)) {
            if (entry.path().filename() != "011.t98") {
                fs::create_symlink(entry.path(), dir / "data" / entry.path().filename());
            }
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the simulator in the folder on `script`; returns its exit code.
    int Run(std::string_view script, const std::string& arguments) {
        // The stream is a temporary, closed at the end of this statement, so the whole script is
        // on disk before the simulator starts.
        std::ofstream(dir / "script.txt", std::ios::binary) << script;
        // The arguments go to the shell unquoted, so one string can hold several options. They
        // come after --input script.txt and, thanks to the cd, their relative paths lie in the
        // test's folder.
        const std::string command = "cd '" + dir.string() +
                                    "' && '" TINSEL_SIM "' --input script.txt " + arguments +
                                    " >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        // -1 stands for a shell that did not exit normally and equals none of the codes the tests
        // expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // One element per line: the line of tick t is at index t - 1. A missing file gives no lines,
    // so tests check the size before they index.
    std::vector<std::string> Trace(const std::string& name = "trace.jsonl") const {
        std::ifstream in(dir / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Speaks for the latest run only, as each Run overwrites stderr.txt.
    std::string Errors() const { return ReadFile(dir / "stderr.txt"); }

    fs::path dir;
};

// Intro, a key, the title, a key, a game.
constexpr std::string_view StartGame =
    "# skip the intro, then start a game\n"
    "5 down 13\n"
    "5 press 13\n"
    "10 down 13\n"
    "10 press 13\n";

constexpr std::array TraceKeys = {
    "tick",           "state",        "score",        "level",      "landed",
    "drop_interval",  "type_base",    "type_count",   "drop_ticks", "shrink_step",
    "curtain_offset", "blocks",       "next",         "map",        "frame_map",
    "remove_map",     "samples",      "songs",        "sound_on",   "music_on",
    "wanted_song",    "playing_song", "hiscore_rank", "name",       "title_ticks",
    "gameover_ticks", "intro_scroll", "band_scroll",  "ended"};

TEST_F(SimTest, TraceFollowsTheStatesFromIntroToPlay) {
    ASSERT_EQ(Run(StartGame, "--ticks 12 --trace trace.jsonl"), 0) << Errors();
    const auto lines = Trace();
    ASSERT_EQ(lines.size(), 12u);

    // The key of tick 5 sets gsTitleStart; tick 5 itself runs it into the title.
    const std::array<int64_t, 12> states = {12, 12, 12, 12, 4, 4, 4, 4, 4, 16, 16, 16};
    // Index i is tick i + 1: the key at tick 5 turns entry 4 from 12 to 4, and the key at tick 10
    // turns entry 9 from 4 to 16, both within the tick they are scripted for.
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(line);
        // Asks only that the key is there, since "" and [] count as text too.
        for (const char* key : TraceKeys) EXPECT_FALSE(Value(line, key).empty()) << key;
        EXPECT_EQ(Integer(line, "tick"), static_cast<int64_t>(i + 1));
        EXPECT_EQ(Integer(line, "state"), states[i]);
        EXPECT_EQ(Value(line, "ended"), "false");
        EXPECT_EQ(Value(line, "name"), "\"\"");
    }

    // Songs appear in the line of the tick that opened them: intro, title, game.
    const std::vector<std::vector<int64_t>> songs = {{0}, {}, {}, {}, {1}, {}, {}, {}, {}, {4}};
    for (size_t i = 0; i < songs.size(); ++i) EXPECT_EQ(Integers(lines[i], "songs"), songs[i]) << i;

    // Before the first game everything of it is zero, the pieces included.
    EXPECT_EQ(Integer(lines[0], "level"), 0);
    EXPECT_EQ(Value(lines[0], "blocks"), "[[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]");
    EXPECT_EQ(Value(lines[0], "map"), "\"" + std::string(180, '0') + "\"");

    // The line of tick 10, the first one in play.
    const std::string& playing = lines[9];
    EXPECT_EQ(Integer(playing, "level"), 1);
    EXPECT_EQ(Integer(playing, "drop_interval"), 16);
    EXPECT_EQ(Integer(playing, "type_count"), 3);
    EXPECT_EQ(Integer(playing, "sound_on"), 1);
    // Four blocks of four numbers each, flattened: block b has its column at 4 * b and its row at
    // 4 * b + 1.
    const std::vector<int64_t> blocks = Integers(playing, "blocks");
    ASSERT_EQ(blocks.size(), 16u);
    // The piece spawns in columns 4 and 5 of rows 0 and 1, clockwise from top left.
    const std::array<int64_t, 4> columns = {4, 5, 5, 4}, rows = {0, 0, 1, 1};
    for (size_t b = 0; b < 4; ++b) {
        EXPECT_EQ(blocks[4 * b], columns[b]);
        EXPECT_EQ(blocks[4 * b + 1], rows[b]);
    }
    const std::string_view map = Value(playing, "map");
    ASSERT_EQ(map.size(), 182u);
    // The search starts behind the opening quote. The digits fill 1 to 180, so the first character
    // that is not one must be the closing quote at 181.
    EXPECT_EQ(map.find_first_not_of("012345678", 1), 181u);
    // The frame map is an array of 180 numbers, while the remove map is a string of 180 digits and
    // two quotes.
    EXPECT_EQ(Integers(playing, "frame_map").size(), 180u);
    EXPECT_EQ(Value(playing, "remove_map").size(), 182u);
}

TEST_F(SimTest, PlayKeysSoundInTheLineOfTheirTick) {
    const std::string script =
        std::string(StartGame) +
        "12 down 40\n"   // Down: sample 1, a point for the row and one for the key
        "13 down 38\n";  // Up: sample 3
    ASSERT_EQ(Run(script, "--ticks 13 --trace trace.jsonl"), 0) << Errors();
    const auto lines = Trace();
    ASSERT_EQ(lines.size(), 13u);
    // Tick 11 has no key and no sample. It is the silent line before the two that sound, and the
    // base the score is measured from.
    EXPECT_EQ(Integers(lines[10], "samples"), std::vector<int64_t>{});
    EXPECT_EQ(Integers(lines[11], "samples"), std::vector<int64_t>{1});
    EXPECT_EQ(Integer(lines[11], "score"), Integer(lines[10], "score") + 2);
    EXPECT_EQ(Integers(lines[12], "samples"), std::vector<int64_t>{3});

    // The same keys again, so the silence is due to the option alone.
    ASSERT_EQ(Run(script, "--ticks 13 --nosound --trace quiet.jsonl"), 0) << Errors();
    for (const std::string& line : Trace("quiet.jsonl")) {
        EXPECT_EQ(Value(line, "samples"), "[]") << line;
        EXPECT_EQ(Value(line, "songs"), "[]") << line;
        EXPECT_EQ(Integer(line, "sound_on"), 0) << line;
    }
}

TEST_F(SimTest, EndingStopsTheRunWithALastLine) {
    struct Case {
        const char* name;
        std::string_view script;
        size_t lines;  // the last one is the tick the program ended before
    };
    const std::array cases = {
        Case{"close on the intro", "3 close\n3 down 13\n4 down 13\n", 3},
        Case{"escape on the title", "2 down 13\n4 down 27\n4 press 27\n5 close\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 100 ticks is far beyond both scripts' ends, so a short trace shows that the
        // event stopped the run. In the second case Escape ends it at tick 4 and the close at tick
        // 5 is not reached.
        ASSERT_EQ(Run(c.script, "--ticks 100 --trace trace.jsonl"), 0) << Errors();
        const auto lines = Trace();
        ASSERT_EQ(lines.size(), c.lines);
        for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(Value(lines[i], "ended"), "false");
        EXPECT_EQ(Integer(lines.back(), "tick"), static_cast<int64_t>(c.lines));
        EXPECT_EQ(Value(lines.back(), "ended"), "true");
    }
}

TEST_F(SimTest, MalformedScriptLinesStopTheRunBeforeItStarts) {
    // Ticks count from 1; 65536 and 256 are one past what 16 and 8 bits hold. The rest have too
    // few or too many fields, an unknown word, a number that is not plain decimal, no blank after
    // the tick, or a capital letter.
    const std::array<std::string_view, 14> bad = {
        "0 down 13", "-1 down 13", "1 down 65536", "1 press 256", "1 press -1",
        "1 press",   "1 down",     "1 down 13 13", "1 close 1",   "1 up 38",
        "x down 13", "1 down 0x1", "1down 13",     "1 Down 13"};
    for (const std::string_view line : bad) {
        SCOPED_TRACE(line);
        // The bad line stands third, behind a good event and a comment, so the number in the
        // message shows that comments are counted as lines.
        const std::string script = "1 down 13\n# a comment\n" + std::string(line) + "\n";
        EXPECT_EQ(Run(script, "--ticks 5 --trace trace.jsonl"), 2);
        const std::string errors = Errors();
        EXPECT_NE(errors.find("line 3"), std::string::npos) << errors;
        EXPECT_NE(errors.find(line), std::string::npos) << errors;
        // The whole script is checked before the trace is opened, so a refused run leaves no file.
        EXPECT_FALSE(fs::exists(dir / "trace.jsonl"));
    }
}

TEST_F(SimTest, ScriptLayoutIsForgiving) {
    // Blank and comment lines, blanks and tabs, CR line ends, ticks out of order.
    const std::string_view script =
        "\n"
        "   \n"
        "# intro key\r\n"
        "10 down 13  \r\n"
        "\t5\tdown\t13\t\n"
        "10 press 13\n";
    EXPECT_EQ(Run(script, "--ticks 12 --trace trace.jsonl"), 0) << Errors();
    const auto lines = Trace();
    ASSERT_EQ(lines.size(), 12u);
    // The line for tick 5 comes after one for tick 10 and still acts at tick 5: events are placed
    // by their tick, not by their position in the file.
    EXPECT_EQ(Integer(lines[4], "state"), 4);
    EXPECT_EQ(Integer(lines[9], "state"), 16);
}

TEST_F(SimTest, EventsOfOneTickKeepTheirFileOrder) {
    // On the title, Down then Escape leaves a game start for the title; the
    // other way round Escape would quit.
    const std::string_view script = "3 down 13\n3 press 27\n2 down 13\n";
    ASSERT_EQ(Run(script, "--ticks 4 --trace trace.jsonl"), 0) << Errors();
    const auto lines = Trace();
    ASSERT_EQ(lines.size(), 4u);
    // Escape replaces the waiting game start by a title start, and tick 3 runs that at once, hence
    // 4 and not 16.
    EXPECT_EQ(Integer(lines[2], "state"), 4);
    EXPECT_EQ(Value(lines[3], "ended"), "false");
}

TEST_F(SimTest, BadOptionsGiveTheUsage) {
    // A lone --ticks lacks its value because it ends the command. 4294967296 is 2^32, one more
    // than 32 bits hold; frame 0 comes before the first tick, and 11 is past the last of 10.
    const std::array<std::string_view, 9> bad = {
        "--ticks",      "--ticks x",     "--ticks -1", "--seed 4294967296",
        "--frames 0",   "--frames 1,,2", "--bogus",    "--ticks 10 --frames 5,11",
        "--frames 1001"};
    for (const std::string_view arguments : bad) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Run("", std::string(arguments)), 2);
        EXPECT_NE(Errors().find("usage:"), std::string::npos) << Errors();
    }
}

// Each problem with what the simulator reads or writes is named, with the
// exit code its usage gives, before a tick is run.
TEST_F(SimTest, FileProblemsAreSaidWithTheirExitCodes) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string_view message;
    };
    // A folder where a file is wanted and a file where a folder is wanted give failures that do
    // not depend on permissions, so they hold for root as well.
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "plain") << "a file\n";
    // Exit code 2 goes with the options and what is read, 3 with what is written. /dev/full can be
    // opened but refuses the data, so its case reaches the writing and not just the opening.
    const std::array cases = {
        Case{"--input missing.txt", 2, "cannot read missing.txt: No such file or directory"},
        Case{"--input folder", 2, "folder is a folder, not a script"},
        Case{"--data nonexistent", 2, "--data nonexistent is not a folder"},
        Case{"--data plain", 2, "--data plain is not a folder"},
        Case{"--ticks 3000 --frames 2999,3001", 2,
             "--frames 3001 is past the last tick, --ticks 3000"},
        Case{"--trace plain/trace.jsonl", 3, "cannot write plain/trace.jsonl: Not a directory"},
        Case{"--trace folder", 3, "cannot write folder: Is a directory"},
        Case{"--frames 1 --out plain", 3, "cannot make the frames folder plain"},
        Case{"--frames 1 --out plain/frames", 3, "cannot make the frames folder plain/frames"},
        Case{"--ticks 3 --trace /dev/full", 3, "cannot write the trace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Run has already passed --input script.txt, so the cases with an --input of their own
        // rely on the later one taking effect.
        EXPECT_EQ(Run("", c.arguments), c.exitCode);
        EXPECT_NE(Errors().find(c.message), std::string::npos) << Errors();
    }
}

// A script without end, or a line without one, is refused as soon as it
// passes the bounds a script of ours never comes near.
TEST_F(SimTest, ScriptsAreBoundedInSizeAndLineLength) {
    struct Case {
        std::string input;
        std::string_view message;
    };
    // /dev/zero has no line end, so the line limit stops it, by name or through stdin. The last
    // case is fed endless short comments, valid line by line, so only the total size can stop it.
    const std::array cases = {
        Case{"--input /dev/zero", "tinsel-sim: /dev/zero: line 1 is longer than 4096 bytes\n"},
        Case{"--input /dev/stdin </dev/zero", "line 1 is longer than 4096 bytes\n"},
        Case{"--input /dev/stdin", "/dev/stdin: the script is larger than 64 MiB\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string feed = c.input.find('<') == std::string::npos ? "yes '# more' | " : "";
        // Built here because the feeding pipe must stand in front of the simulator. A pipeline's
        // status is that of its last command, so it is the simulator's code that is checked.
        const std::string command = "cd '" + dir.string() + "' && " + feed + "'" TINSEL_SIM "' " +
                                    c.input + " --ticks 5 >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        EXPECT_NE(Errors().find(c.message), std::string::npos) << Errors();
    }
}

// A malformed line is quoted short and harmless: 80 bytes at most, with the
// bytes a terminal would act on written as \xNN.
TEST_F(SimTest, MalformedLinesAreQuotedShortAndEscaped) {
    struct Case {
        const char* name;
        std::string line;
        std::string quoted;
    };
    // The long line has 7 + 4000 = 4007 bytes, below the limit of 4096, so it is refused as
    // malformed and not as too long. Its quote keeps the first 7 + 73 = 80. Quotes and backslashes
    // are escaped as well, so the end of the quoted text stays clear.
    const std::array cases = {
        Case{"escape sequence", "1 down \x1b[2J\x07", "\"1 down \\x1b[2J\\x07\""},
        Case{"quote, backslash, high byte", "1 \"\\\xe9", "\"1 \\x22\\x5c\\xe9\""},
        Case{"a long line", "1 down " + std::string(4000, '7'),
             "\"1 down " + std::string(73, '7') + "\" (4007 bytes in all)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.line + "\n", "--ticks 5 --trace trace.jsonl"), 2);
        const std::string errors = Errors();
        EXPECT_NE(errors.find("line 1: malformed event " + c.quoted + "\n"), std::string::npos)
            << errors;
        // Holds for the 4007-byte line too, so the line is not repeated in full elsewhere in the
        // message.
        EXPECT_LT(errors.size(), 200u);
        EXPECT_FALSE(fs::exists(dir / "trace.jsonl"));
    }
}

TEST_F(SimTest, FramesArePngsOfTheScreen) {
    ASSERT_EQ(Run(StartGame, "--ticks 12 --frames 3,12 --out frames"), 0) << Errors();
    for (const char* name : {"frame-000003.png", "frame-000012.png"}) {
        SCOPED_TRACE(name);
        const std::string png = ReadFile(dir / "frames" / name);
        // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13, checksum
        // 4. Beyond 33 there is more than a header, and the fixed offsets below are in range.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        // PNG numbers have their high byte first: 640 is 00 00 02 80, or 512 + 128. The casts
        // matter where char is signed, as 0x80 would otherwise become -128 and its sign bits would
        // spoil the result.
        const auto be32 = [&](size_t at) {
            return (static_cast<uint8_t>(png[at]) << 24) |
                   (static_cast<uint8_t>(png[at + 1]) << 16) |
                   (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
        };
        EXPECT_EQ(be32(16), 640);
        EXPECT_EQ(be32(20), 480);
        // The closing chunk has no data, so its type stands 8 bytes before the end, followed by
        // the 4-byte checksum.
        EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    }
    // Two ticks were asked for and two files are there, so no other tick left a frame.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "frames"), fs::directory_iterator()), 2);
}

TEST_F(SimTest, SameSeedAndScriptGiveTheSameTrace) {
    std::string script(StartGame);
    // A key every third tick, by turns Left on even ticks and Down on odd ones, gives the pieces
    // time to differ between seeds.
    for (int tick = 12; tick < 400; tick += 3) {
        script += std::to_string(tick) + (tick % 2 ? " down 40\n" : " down 37\n");
    }
    const std::string arguments = "--ticks 400 --seed 7 --trace ";
    ASSERT_EQ(Run(script, arguments + "first.jsonl"), 0) << Errors();
    ASSERT_EQ(Run(script, arguments + "second.jsonl"), 0) << Errors();
    ASSERT_EQ(Run(script, "--ticks 400 --seed 8 --trace other.jsonl"), 0) << Errors();
    const std::string first = ReadFile(dir / "first.jsonl");
    EXPECT_EQ(Trace("first.jsonl").size(), 400u);
    EXPECT_EQ(first, ReadFile(dir / "second.jsonl"));
    // Shows that the seed reaches the trace; without this, a simulator that ignored it would pass
    // too.
    EXPECT_NE(first, ReadFile(dir / "other.jsonl"));
}

}  // namespace

namespace tinsel {
namespace {

// Two games pushed down to their end, each entering a name: "h" (653 points,
// level 2) saved at tick 900, "i" (626, level 1) at tick 2000.
std::string TwoGamesToTheirNames() {
    std::string script(StartGame);
    // Presses Down every second tick from `from` up to but not including `to`, then types one
    // letter at `name` and Enter at `enter`. The letter hangs on the tick: 800 gives h, any other
    // i.
    const auto game = [&](int from, int to, int name, int enter) {
        for (int t = from; t < to; t += 2) script += std::to_string(t) + " down 40\n";
        script += std::to_string(name) + " press " + std::to_string(name == 800 ? 'h' : 'i') + "\n";
        script += std::to_string(enter) + " down 13\n" + std::to_string(enter) + " press 13\n";
    };
    game(12, 700, 800, 900);
    script += "1100 down 13\n1100 press 13\n";
    game(1102, 1800, 1900, 2000);
    return script;
}

// The simulator, started in `dir` with `arguments`, its stderr a pipe kept
// full: its first message blocks it until the test reads.
class HeldSimulator {
public:
    HeldSimulator(const fs::path& dir, const std::vector<std::string>& arguments) {
        int ends[2];
        if (pipe(ends) != 0) return;
        // A small pipe fills quickly, but the loop below does not count on the size being granted:
        // it writes until the pipe takes no more.
        fcntl(ends[1], F_SETPIPE_SZ, 4096);
        // Without this the write that finds the pipe full would block the test itself; now it
        // fails and ends the loop.
        fcntl(ends[1], F_SETFL, O_NONBLOCK);
        const std::string filler(512, '.');
        while (write(ends[1], filler.data(), filler.size()) > 0) filled_ += filler.size();
        // The flag belongs to the open pipe end, which the child shares after the fork. Left on,
        // the simulator's write would fail at once instead of waiting.
        fcntl(ends[1], F_SETFL, 0);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(ends[1], STDERR_FILENO);
            // _exit leaves without running the exit handlers or flushing the buffers the child has
            // copied from the test program.
            if (chdir(dir.c_str()) != 0) _exit(127);
            // execv wants pointers to non-const characters though it leaves them unchanged, and a
            // null pointer to end the list.
            std::vector<char*> argv{const_cast<char*>(TINSEL_SIM)};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(TINSEL_SIM, argv.data());
            _exit(127);
        }
        // As long as the test held this end open, the reading in Finish would not come to an end
        // of file.
        close(ends[1]);
        said_ = ends[0];
    }
    ~HeldSimulator() {
        if (said_ >= 0) close(said_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }

    // Whether it is blocked writing its first message, within 30 s.
    bool Blocked() const {
        // 3000 tries of 10 ms make up the 30 s.
        for (int tries = 0; tries < 3000; ++tries) {
            const std::string call = ReadFile("/proc/" + std::to_string(pid_) + "/syscall");
            // For a blocked process Linux gives the number of the system call and then its
            // arguments in hex, so this is a write to descriptor 2. The blank after 0x2 keeps out
            // descriptors such as 0x20.
            if (call.starts_with(std::to_string(SYS_write) + " 0x2 ")) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // What it said, once it has ended, and its exit code.
    std::pair<std::string, int> Finish() {
        std::string said;
        char buffer[4096];
        // Reading makes room in the pipe and so lets the simulator go on. It has to come before
        // the wait, as a simulator blocked on a full pipe would not end.
        for (ssize_t got; (got = read(said_, buffer, sizeof buffer)) > 0;) said.append(buffer, got);
        int status = 0;
        // With pid_ back at -1 the destructor does not wait for the same child again.
        waitpid(std::exchange(pid_, -1), &status, 0);
        // The filler was written first, so the messages start behind its filled_ bytes. The min
        // keeps substr in range should less have been read.
        return {said.substr(std::min(filled_, said.size())),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

private:
    pid_t pid_ = -1;
    int said_ = -1;
    size_t filled_ = 0;
};

// The first save fails (the lock a folder, or held by another game past the
// wait); meanwhile another game saves an entry of its own. The second save
// writes that, the entry the first kept, its own and the player's old table.
TEST_F(SimTest, AnEntryKeptAfterAFailedSaveIsWrittenByTheNextSave) {
    const fs::path scores = dir / "data" / "011.t98", lock = dir / "data" / "011.t98.lock";
    // Optional, so that one case can take the lock before the run and release it in the middle.
    std::optional<FileLock> another;
    struct Case {
        const char* what;
        std::function<void()> fault, mend;
        const char* said;
    };
    const Case cases[] = {
        {"the lock a folder", [&] { fs::create_directory(lock); }, [&] { fs::remove(lock); },
         "something blocks its lock file"},
        {"the lock busy past its wait", [&] { another.emplace(scores); }, [&] { another.reset(); },
         "another Tinsel is saving"},
    };
    std::ofstream(dir / "script.txt", std::ios::binary) << TwoGamesToTheirNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(lock);
        std::ofstream(scores, std::ios::binary) << "[Scores]\r\nName0=holly\r\nScore0=900\r\n";
        // Set up before the simulator starts, so the fault is in place when the save at tick 900
        // comes.
        c.fault();
        HeldSimulator sim(dir, {"--input", "script.txt", "--ticks", "2100"});
        ASSERT_TRUE(sim.Blocked()) << "the first save said nothing";
        // The simulator is still held in its first message, so its second save cannot have begun:
        // the fault is gone and the other game's entry is in the file before that save reads it.
        c.mend();
        HiScores other = ReadStoredTable(scores).table;
        // Rank 1 is the second place, behind holly's 900.
        InsertEntry(other, 1, {"fir", "700", "4"});
        ReplaceFile(scores, TableText(other));
        const auto [said, code] = sim.Finish();
        EXPECT_EQ(code, 0) << said;
        EXPECT_NE(said.find(std::string("not saved: ") + c.said), std::string::npos) << said;
        // One line in all, so the second save had nothing to report.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        const StoredTable stored = ReadStoredTable(scores);
        // Sorted by points across all three sources. Holly's level is "0" because the file written
        // above gives none. The points of h and i come from playing the script without a --seed,
        // so a change to the default seed or to the play alters them.
        const HiScoreEntry expected[] = {
            {"holly", "900", "0"}, {"fir", "700", "4"}, {"h", "653", "2"}, {"i", "626", "1"}};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(stored.table[i], expected[i]) << i << ": " << said;
        // The fifth place is empty, so the entry that was kept has not been written twice.
        EXPECT_EQ(stored.table[4], HiScoreEntry{});
    }
}

}  // namespace
}  // namespace tinsel
