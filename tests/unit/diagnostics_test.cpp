/*
 * Checks the exact text of the game's messages by running code inside SaidBy, which returns what
 * was said meanwhile.
 */
#include "platform/base/diagnostics.h"

#include <gtest/gtest.h>

#include <string>

namespace tinsel {
namespace {

TEST(DiagnosticsTest, EachReportIsOneLineInTheGamesOwnForm) {
    const std::string said = SaidBy([] {
        // The parts are joined as they are, so spaces belong in the arguments.
        Warn("song ", std::string("007.t98"), " is bad", "; it stays silent");
        WarnWithBell("a key failed");
        SayLine("Application Error: out of memory");
    });
    EXPECT_EQ(said,
              "tinsel: song 007.t98 is bad; it stays silent\n"
              "\atinsel: a key failed\n"
              "Application Error: out of memory\n");
}

TEST(DiagnosticsTest, AnInnerListenerHandsTheLinesBackWhenItEnds) {
    const std::string outer = SaidBy([] {
        Warn("before");
        // Captures nest: the inner one keeps "inside" from the outer, which must hear "after"
        // again.
        EXPECT_EQ(SaidBy([] { Warn("inside"); }), "tinsel: inside\n");
        Warn("after");
    });
    EXPECT_EQ(outer, "tinsel: before\ntinsel: after\n");
}

}  // namespace
}  // namespace tinsel
