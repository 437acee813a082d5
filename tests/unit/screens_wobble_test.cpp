/*
 * Pins down how swaying text moves: a phase grows by 0.15 a frame, and its sine times an
 * amplitude, cut to whole pixels, is the shift. Title and message phases share the step but wrap
 * differently, so the tests run both side by side at the limit of 6.28.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "screens/wobble.h"

namespace tinsel {
namespace {

TEST(Wobble, OffsetTruncatesTowardZero) {
    struct Case {
        double swing;  // sin(phase) x amplitude
        int32_t amplitude;
        int32_t offset;
    };
    const Case cases[] = {
        {-0.7, 1, 0}, {24.9, 25, 24}, {-24.9, 25, -24}, {25.0, 25, 25}, {-100.0, 100, -100},
    };
    for (const Case& c : cases) {
        // The arcsine gives the phase whose sine brings back the wanted swing.
        const double phase = std::asin(c.swing / c.amplitude);
        EXPECT_EQ(WobbleOffset(phase, c.amplitude), c.offset) << "swing " << c.swing;
    }
    EXPECT_EQ(WobbleOffset(0.0, 100), 0);
}

TEST(Wobble, PhaseOfExactly628IsNotWrapped) {
    std::array<double, 1> title = {6.13}, message = {6.13};
    AdvanceTitlePhases(title);
    AdvanceMessagePhases(message);
    // The wrap needs a phase above 6.28, not one equal to it.
    EXPECT_EQ(title[0], 6.28);
    EXPECT_EQ(message[0], 6.28);

    AdvanceTitlePhases(title);
    AdvanceMessagePhases(message);
    // The title keeps the remainder, 6.43 - 6.28 = 0.15, while the message phase drops to 0.
    EXPECT_NEAR(title[0], 0.15, 1e-9);
    EXPECT_EQ(message[0], 0.0);
}

TEST(Wobble, TitleSubtracts628AtMostOnceAFrame) {
    // 13.0 becomes 13.15 and loses 6.28 once, which leaves 6.87, still above the limit until the
    // next frame.
    std::array<double, 3> phases = {6.5, 12.5, 13.0};
    AdvanceTitlePhases(phases);
    EXPECT_NEAR(phases[0], 0.37, 1e-9);
    EXPECT_NEAR(phases[1], 6.37, 1e-9);
    EXPECT_NEAR(phases[2], 6.87, 1e-9);
    AdvanceTitlePhases(phases);
    EXPECT_NEAR(phases[0], 0.52, 1e-9);
    EXPECT_NEAR(phases[1], 0.24, 1e-9);
    EXPECT_NEAR(phases[2], 0.74, 1e-9);
}

// The message screens' phases start at 0, 0.5 .. 2 and wrap to 0 when they
// pass 6.28, then every 42 frames.
TEST(Wobble, MessagePhasesWrapToZero) {
    std::array<double, 5> phases = {0.0, 0.5, 1.0, 1.5, 2.0};
    // Frames count from 1, so 0 can mean that no wrap has been seen yet.
    std::array<int, 5> firstWrap{}, secondWrap{};
    for (int frame = 1; frame <= 100; ++frame) {
        AdvanceMessagePhases(phases);
        for (size_t k = 0; k < phases.size(); ++k) {
            if (phases[k] != 0.0) continue;
            if (firstWrap[k] == 0) {
                firstWrap[k] = frame;
            } else {
                secondWrap[k] = frame;
            }
        }
    }
    // From 0, 41 steps give 6.15 and the 42nd gives 6.30, the first above 6.28. From 0.5 it takes
    // 39 steps, to 6.35.
    EXPECT_EQ(firstWrap, (std::array<int, 5>{42, 39, 36, 32, 29}));
    EXPECT_EQ(secondWrap, (std::array<int, 5>{84, 81, 78, 74, 71}));
}

}  // namespace
}  // namespace tinsel
