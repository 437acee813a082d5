/*
 * Works out blank times from the start time in whole nanoseconds and sleeps until the next one.
 */
#include "platform/picture/blank_clock.h"

#include <cstdint>

namespace tinsel {

namespace {

constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

}  // namespace

SteadyTime BlankClock::NextBlank(SteadyTime now) const {
    if (now < start_) return start_;
    const auto blankTime = [this](int64_t k) {
        return start_ + std::chrono::nanoseconds(k * NanosecondsPerSecond / Rate);
    };
    const int64_t elapsed = std::chrono::nanoseconds(now - start_).count();
    // Rounded down, so the loop finishes the job: 16666666 ns gives 0, but blank 1 falls exactly
    // there, so k ends at 2.
    int64_t k = elapsed * Rate / NanosecondsPerSecond;
    while (blankTime(k) <= now) ++k;
    return blankTime(k);
}

SteadyTime BlankClock::WaitForNextBlank(void (*sleepUntil)(SteadyTime)) const {
    const SteadyTime blank = NextBlank(std::chrono::steady_clock::now());
    sleepUntil(blank);
    return blank;
}

}  // namespace tinsel
