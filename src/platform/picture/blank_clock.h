// A vertical blank of our own: a steady 60 Hz grid of absolute deadlines, so
// that the game's speed does not depend on the monitor.
#pragma once

#include <chrono>

namespace tinsel {

using SteadyTime = std::chrono::steady_clock::time_point;

// The blanks of a 60 Hz display that started at `start`: blank k comes at
// start + k/60 s. Deadlines are absolute, so waits do not drift.
class BlankClock {
public:
    static constexpr int Rate = 60;

    explicit BlankClock(SteadyTime start = std::chrono::steady_clock::now()) : start_(start) {}

    SteadyTime Start() const { return start_; }
    // The first blank strictly after `now`.
    SteadyTime NextBlank(SteadyTime now) const;
    // Sleeps with `sleepUntil`, which must never wake early, until the next
    // blank after now, and returns its time. Each host sleeps its own way.
    SteadyTime WaitForNextBlank(void (*sleepUntil)(SteadyTime)) const;

private:
    SteadyTime start_;
};

}  // namespace tinsel
