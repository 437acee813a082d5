// The simulator's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tinsel::sim {

struct Options {
    uint32_t seed = 1;
    int64_t ticks = 1000;
    std::string inputFile;            // empty: no input
    std::string traceFile;            // empty: no trace; "-": standard output
    std::vector<int64_t> frameTicks;  // ascending, no repeats
    std::filesystem::path outDir = ".";
    std::filesystem::path dataDir = ".";
    std::string replayFile;  // a replay to prove: the run is its game
    std::string recordFile;  // where the last game finished is written as a replay
    bool nosound = false;
    bool stats = false;
    bool help = false;
};

// A command line the simulator cannot run; main answers it with the usage text.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UsageError.
Options ParseOptions(int argc, char** argv);

extern const char* const UsageText;

}  // namespace tinsel::sim
