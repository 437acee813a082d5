// One run of the game on the headless platform: start-up, then the ticks
// with the script's events between them, traced and photographed on request.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "options.h"
#include "replay/replay.h"
#include "script.h"

namespace tinsel::sim {

// Exit codes beside the game's own 0 and 1.
constexpr int ExitUsage = 2;
constexpr int ExitOutputFailed = 3;   // the trace or a frame could not be written
constexpr int ExitReplayDiffers = 4;  // a replay does not reach what it claims

struct RunResult {
    int exitCode = 0;
    int64_t ticksRun = 0;
    double seconds = 0;            // wall time of the ticks, start-up excluded
    int32_t score = 0, level = 0;  // the game's at the end
    // A replay's game ended as it was recorded to: the same way, at its last tick.
    bool endedAsRecorded = false;
    std::optional<std::string> lastReplay;  // the last game that ended, as a replay's text
};

// `events` ordered by tick; `trace` may be null. With `replay`, the run is
// that replay's game from its start, its ticks numbered as in its own run,
// and `events` and the options' seed and ticks are not used.
RunResult Simulate(const Options& options, const std::vector<Event>& events, std::FILE* trace,
                   const Replay* replay = nullptr);

}  // namespace tinsel::sim
