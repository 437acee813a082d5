// The game's own vertical blank: a steady 60 Hz grid of absolute deadlines.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/picture/blank_clock.h"

namespace tinsel {
namespace {

using std::chrono::nanoseconds;
using std::chrono::steady_clock;

// A sleep that never wakes early, as each host's is. std::this_thread's may
// on Windows, so it is repeated until the deadline has passed.
void Sleep(SteadyTime deadline) {
    while (steady_clock::now() < deadline) std::this_thread::sleep_until(deadline);
}

TEST(BlankClock, NextBlankIsTheFirstGridPointAfterNow) {
    const SteadyTime t0 = steady_clock::now();
    const BlankClock clock(t0);
    struct Case {
        nanoseconds now, blank;
    };
    const Case cases[] = {
        {nanoseconds(-5'000'000), nanoseconds(0)},  // before the start: the start
        {nanoseconds(0), nanoseconds(16'666'666)},  // strictly after, so not t0 itself
        {nanoseconds(1), nanoseconds(16'666'666)},
        {nanoseconds(16'666'665), nanoseconds(16'666'666)},
        {nanoseconds(16'666'666), nanoseconds(33'333'333)},
        {nanoseconds(1'000'000'000), nanoseconds(1'016'666'666)},
        {nanoseconds(3'600'000'000'000), nanoseconds(3'600'016'666'666)},  // an hour on, no drift
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clock.NextBlank(t0 + c.now) - t0, c.blank) << c.now.count();
    }
}

TEST(BlankClock, AWaitNeverEndsBeforeItsBlank) {
    const BlankClock clock;
    for (int i = 0; i < 20; ++i) {
        const SteadyTime before = steady_clock::now();
        const SteadyTime blank = clock.WaitForNextBlank(Sleep);
        EXPECT_GT(blank, before);
        EXPECT_GE(steady_clock::now(), blank);
        EXPECT_EQ(clock.NextBlank(blank - nanoseconds(1)), blank);  // on the grid
    }
}

TEST(BlankClock, WaitsDoNotDrift) {
    constexpr int Waits = 30;
    const BlankClock clock;
    SteadyTime last = clock.Start();
    for (int i = 0; i < Waits; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 3));  // a tick's work
        const SteadyTime blank = clock.WaitForNextBlank(Sleep);
        EXPECT_GT(blank, last);
        last = blank;
    }
    EXPECT_GE(steady_clock::now() - clock.Start(), nanoseconds(Waits * 1'000'000'000LL / 60));
}

}  // namespace
}  // namespace tinsel
