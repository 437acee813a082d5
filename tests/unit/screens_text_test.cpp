#include <gtest/gtest.h>

#include <string>

#include "screens/screen_text.h"
#include "screens/title.h"

namespace tinsel {
namespace {

TEST(ScreenText, RollRowShowsPlaceScoreNameAndLevel) {
    const HiScoreEntry entry{"rudolph", "12345", "7"};
    EXPECT_EQ(RollRow(0, entry).View(), "1   12345   rudolph   Level 7");
    EXPECT_EQ(RollRow(24, HiScoreEntry{}).View(), "25   0   nobody   Level 0");
    // Stored texts are shown as they are, whatever they hold.
    EXPECT_EQ(RollRow(2, {"", "-5", "abc"}).View(), "3   -5      Level abc");
}

TEST(ScreenText, EntryLineWithAnEmptyNameKeepsAllSixPieces) {
    EXPECT_EQ(EntryLine(0, 500, "", 3).View(), "1   500      Level 3");
    EXPECT_EQ(EntryLine(11, 1234567, "abcdefghijklmnop", 25).View(),
              "12   1234567   abcdefghijklmnop   Level 25");
}

TEST(ScreenText, ScoreLine) {
    EXPECT_EQ(ScoreLine(0).View(), "a score of a mere 0 points.");
    EXPECT_EQ(ScoreLine(2147483647).View(), "a score of a mere 2147483647 points.");
    EXPECT_EQ(ScoreLine(-250).View(), "a score of a mere -250 points.");
}

TEST(ScreenText, CentredXMayGoBelowZero) {
    EXPECT_EQ(CentredX(ScoreLine(0).View()), 104);
    EXPECT_EQ(CentredX(EntryLine(11, 1234567, "abcdefghijklmnop", 25).View()), -16);
    EXPECT_EQ(CentredX(""), 320);
}

// Three texts read from the score file at their longest still fit.
TEST(ScreenText, LongestStoredRowIsKeptWhole) {
    const std::string longest(1023, 'x');
    const HiScoreEntry entry{longest, longest, longest};
    EXPECT_EQ(RollRow(24, entry).View().size(), 2u + 3u + 1023u + 3u + 1023u + 9u + 1023u);
}

TEST(ScreenText, RollRowsRiseTwoPixelsAFrame) {
    EXPECT_EQ(RollRowY(150, 0), 480);  // just below the screen as the roll begins
    EXPECT_EQ(RollRowY(151, 0), 478);
    EXPECT_EQ(RollRowY(150, 1), 520);
    EXPECT_EQ(RollRowY(749, 0), -718);
    EXPECT_EQ(RollRowY(749, 24), 242);  // above the window: the roll ends blank
}

}  // namespace
}  // namespace tinsel
