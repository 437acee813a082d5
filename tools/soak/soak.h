// A long run of the game on the headless platform under a random player,
// with the game's invariants checked after every tick.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tinsel::soak {

struct SoakOptions {
    int64_t ticks = 1'000'000;
    uint32_t seed = 1;
    std::filesystem::path samplesDir;  // where the sample files are copied from
    int64_t maxGrowthKiB = 1024;       // resident memory the run may gain after its warm-up
};

struct SoakResult {
    int64_t ticksRun = 0;
    int64_t gamesPlayed = 0;
    int32_t highestLevel = 0;
    int32_t highestLevelFromFirst = 0;  // of the games that started at level 1
    double seconds = 0;                 // wall time of the ticks
    // Processor time a tick in the first tenth of the run and in the last:
    // nothing the game gathers as it goes may make later ticks dearer.
    double firstTenthMicrosecondsPerTick = 0, lastTenthMicrosecondsPerTick = 0;
    int64_t residentAfterWarmUpKiB = 0, residentAtEndKiB = 0;
    std::optional<std::string> failure;  // what went wrong, and at which tick
};

SoakResult Soak(const SoakOptions& options);

}  // namespace tinsel::soak
