// One run of the game on the headless platform: start-up, then the ticks
// with the script's events between them, traced and photographed on request.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "options.h"
#include "script.h"

namespace tinsel::sim {

// Exit codes beside the game's own 0 and 1.
constexpr int ExitUsage = 2;
constexpr int ExitOutputFailed = 3;  // the trace or a frame could not be written

struct RunResult {
    int exitCode = 0;
    int64_t ticksRun = 0;
    double seconds = 0;  // wall time of the ticks, start-up excluded
};

// `events` ordered by tick; `trace` may be null.
RunResult Simulate(const Options& options, const std::vector<Event>& events, std::FILE* trace);

}  // namespace tinsel::sim
