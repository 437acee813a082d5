// Any bytes as the simulator's command line, one argument per NUL-separated
// piece: either a UsageError, or options within their ranges that parse back
// the same from a command line written out of them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "options.h"

namespace {

using tinsel::sim::Options;

// Input whose NULs would start a 65th piece is dropped unparsed; 63 NULs, giving 64 pieces, still
// go through.
constexpr size_t MostArguments = 64;

// Takes the arguments by value because argv needs pointers to writable characters, and these
// strings outlive the call. Only a UsageError counts as a refusal; any other exception escapes and
// ends the run.
bool Parse(std::vector<std::string> arguments, Options& options) {
    arguments.insert(arguments.begin(), "tinsel-sim");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // As in main, a null follows the last argument and is not counted in argc.
    argv.push_back(nullptr);
    try {
        options = tinsel::sim::ParseOptions(static_cast<int>(arguments.size()), argv.data());
        return true;
    } catch (const tinsel::sim::UsageError&) {
        return false;
    }
}

std::vector<std::string> CommandLine(const Options& options) {
    // A replay brings its own seed, ticks and events.
    const bool replay = !options.replayFile.empty();
    std::vector<std::string> line = {"--seed", std::to_string(options.seed), "--ticks",
                                     std::to_string(options.ticks)};
    if (replay) line = {"--replay", options.replayFile};
    const auto add = [&line](const char* option, const std::string& value) {
        line.push_back(option);
        line.push_back(value);
    };
    // Written even when the value is empty, as are --trace, --out and --data, so the parser must
    // accept an empty value after them.
    if (!replay) add("--input", options.inputFile);
    if (!options.recordFile.empty()) add("--record", options.recordFile);
    add("--trace", options.traceFile);
    add("--out", options.outDir.string());
    add("--data", options.dataDir.string());
    std::string frames;
    for (const int64_t tick : options.frameTicks) {
        // A comma goes before every tick but the first: 3 and 10 give "3,10".
        frames += (frames.empty() ? "" : ",") + std::to_string(tick);
    }
    if (!frames.empty()) add("--frames", frames);
    if (options.nosound && !replay) line.push_back("--nosound");
    if (options.stats) line.push_back("--stats");
    if (options.help) line.push_back("--help");
    return line;
}

// A field added to Options needs adding here and in CommandLine, or its loss on the way goes
// unnoticed.
bool Same(const Options& a, const Options& b) {
    return a.seed == b.seed && a.ticks == b.ticks && a.inputFile == b.inputFile &&
           a.traceFile == b.traceFile && a.frameTicks == b.frameTicks && a.outDir == b.outDir &&
           a.dataDir == b.dataDir && a.nosound == b.nosound && a.stats == b.stats &&
           a.help == b.help && a.replayFile == b.replayFile && a.recordFile == b.recordFile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Starting with one empty piece, n NULs make n + 1 arguments: "a", NUL, NUL, "b" gives "a", ""
    // and "b".
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            arguments.back() += static_cast<char>(data[i]);
        } else if (arguments.size() == MostArguments) {
            return 0;
        } else {
            arguments.emplace_back();
        }
    }
    Options options;
    if (!Parse(arguments, options)) return 0;
    const std::vector<int64_t>& frames = options.frameTicks;
    // Frame ticks must rise strictly from 1 or more, so 5,5 and 0,5 both abort. The order is
    // tested first, which makes front and back the least and the greatest. With 100 ticks a frame
    // at 101 aborts too, except in a replay.
    if (options.ticks < 0 || !std::is_sorted(frames.begin(), frames.end()) ||
        std::adjacent_find(frames.begin(), frames.end()) != frames.end() ||
        (!frames.empty() &&
         (frames.front() < 1 || (options.replayFile.empty() && frames.back() > options.ticks)))) {
        std::abort();
    }
    Options again;
    // A refusal of the rewritten line is as much a failure as a changed value.
    if (!Parse(CommandLine(options), again) || !Same(options, again)) std::abort();
    return 0;
}
