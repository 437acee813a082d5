/*
 * Turns the command line into an Options value, or throws UsageError with a message that names the
 * offending argument. ParseOptions walks the arguments once, and numbers and tick lists go through
 * helpers that accept a text only as a whole. Rules that involve several options are checked after
 * the walk, so the order in which they are given does not matter. With a replay the frame ticks
 * are returned without an upper bound, and the caller must check them once it knows the replay's
 * length.
 */
#include "options.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace tinsel::sim {

// Repeats the defaults set in Options and the exit codes, so a change to either has to be made
// here as well. It is printed as it stands and therefore ends its own last line.
const char* const UsageText =
    "usage: tinsel-sim [--seed N] [--ticks N] [--input FILE] [--trace FILE]\n"
    "                  [--frames T1,T2,...] [--out DIR] [--data DIR] [--nosound] [--stats]\n"
    "                  [--record FILE]\n"
    "       tinsel-sim --replay FILE [--trace FILE] [--frames T1,...] [--out DIR] [--data DIR]\n"
    "  --seed N       random seed, 0..4294967295 (default 1)\n"
    "  --ticks N      ticks to run (default 1000)\n"
    "  --input FILE   events, one a line: TICK down VK | TICK press CODE | TICK close\n"
    "  --trace FILE   one JSON line of game state per tick (\"-\": standard output)\n"
    "  --frames LIST  ticks, up to --ticks, after which the front page is written as a PNG\n"
    "  --out DIR      folder of the frames (default .)\n"
    "  --data DIR     working directory holding data/ (default .)\n"
    "  --nosound      run as the game's nosound argument does\n"
    "  --stats        print the ticks run and the ticks per second on stderr\n"
    "  --record FILE  write the last game that ended as a replay\n"
    "  --replay FILE  run a replay's game from its start, numbering its ticks as its\n"
    "                 run did, and say whether it reaches the score and level it claims\n"
    "exit status: 0 when the ticks are run or the game has ended (with --replay: when\n"
    "it reaches what it claims), 1 after an error in a tick, 2 for a bad command line,\n"
    "script or replay file, 3 when the trace, a frame or a record cannot be written,\n"
    "4 when a replay does not reach what it claims or was changed since it was saved\n";

namespace {

// Throws UsageError unless the whole text is one number from low to high, both included. The type
// sets what can be read at all: for uint32_t, "-1" is no number and 4294967296 is out of range.
template <typename Number>
Number ParseNumber(std::string_view option, std::string_view text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and calls that success: "12x" yields
    // 12 with end at the x. Comparing end with the end of the text refuses such leftovers.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        throw UsageError(std::string(option) + " takes a number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not \"" + std::string(text) + "\"");
    }
    return value;
}

// The result is ascending, without repeats and never empty: "30,10,10" becomes 10, 30. The run
// steps through it with one iterator as the ticks go up, so a repeated or unsorted tick would hold
// back the frames after it.
std::vector<int64_t> ParseTickList(std::string_view text) {
    std::vector<int64_t> ticks;
    while (true) {
        const size_t comma = text.find(',');
        // Without a comma the length is npos and substr takes all that remains. An empty piece, as
        // after the comma in "5,", is refused by ParseNumber.
        ticks.push_back(ParseNumber<int64_t>("--frames", text.substr(0, comma), 1,
                                             std::numeric_limits<int64_t>::max()));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // unique drops only equal neighbours, so the sort has to come first.
    std::sort(ticks.begin(), ticks.end());
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return ticks;
}

}  // namespace

// An option given twice keeps its last value.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Takes the next argument and moves i onto it, so the loop does not read it as an option.
        // Whatever follows is taken: "--input --stats" names a script called --stats.
        const auto value = [&]() -> std::string_view {
            if (i + 1 == argc) throw UsageError(std::string(option) + " needs a value");
            return argv[++i];
        };
        if (option == "--seed") {
            options.seed =
                ParseNumber<uint32_t>(option, value(), 0, std::numeric_limits<uint32_t>::max());
        } else if (option == "--ticks") {
            // Zero is allowed: the run then closes the game at its first pause.
            options.ticks =
                ParseNumber<int64_t>(option, value(), 0, std::numeric_limits<int64_t>::max());
        } else if (option == "--input") {
            options.inputFile = value();
        } else if (option == "--trace") {
            options.traceFile = value();
        } else if (option == "--frames") {
            options.frameTicks = ParseTickList(value());
        } else if (option == "--out") {
            options.outDir = value();
        } else if (option == "--data") {
            options.dataDir = value();
        } else if (option == "--nosound") {
            options.nosound = true;
        } else if (option == "--stats") {
            options.stats = true;
        } else if (option == "--replay") {
            options.replayFile = value();
        } else if (option == "--record") {
            options.recordFile = value();
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else {
            throw UsageError("unknown option " + std::string(option));
        }
    }
    if (!options.replayFile.empty()) {
        // The arguments are searched again because Options cannot tell a given "--seed 1" from the
        // default.
        for (int k = 1; k < argc; ++k) {
            const std::string_view given = argv[k];
            if (given == "--seed" || given == "--ticks" || given == "--input" ||
                given == "--nosound" || given == "--record")
                throw UsageError(std::string(given) +
                                 " cannot go with --replay: the replay has its own");
        }
        // ticks still holds its default of 1000 here, so the check below would wrongly refuse
        // frame 1500 of a longer replay.
        return options;  // its frames are checked against its ticks once it is read
    }
    // A frame after the last tick could never be written.
    if (!options.frameTicks.empty() && options.frameTicks.back() > options.ticks) {
        throw UsageError("--frames " + std::to_string(options.frameTicks.back()) +
                         " is past the last tick, --ticks " + std::to_string(options.ticks));
    }
    return options;
}

}  // namespace tinsel::sim
