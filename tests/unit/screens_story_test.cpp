/*
 * Checks the story's line table as data: where its empty lines fall, the wording of the lines
 * other screens' layout leans on, and that each line uses drawable characters and fits the width.
 */
#include <gtest/gtest.h>

#include <set>

#include "screens/story.h"

namespace tinsel {
namespace {

constexpr std::string_view Drawable = "abcdefghijklmnopqrstuvwxyz0123456789!'()*,-./:; ";

TEST(Story, EmptyLinesPartTheParagraphsAtTheirPlaces) {
    const std::set<int32_t> empty = {4,  6,  10, 13, 15, 19, 22, 27, 31,
                                     34, 40, 42, 44, 48, 50, 52, 53, 55};
    // Each index is checked in both directions, so an extra empty line fails as well as a filled
    // gap.
    for (int32_t i = 0; i < StoryLineCount; ++i) {
        EXPECT_EQ(StoryLines[i].empty(), empty.contains(i)) << "line " << i;
    }
}

TEST(Story, FixedOpeningAndClosingLines) {
    struct Case {
        int32_t line;
        std::string_view text;
    };
    const Case cases[] = {
        {0, "'t was christmas,"}, {1, "in the year 0 b.c."}, {56, "a merry christmas"}, {57, "and"},
        {58, "a happy new year"}, {59, "to everyone"},
    };
    for (const Case& c : cases) EXPECT_EQ(StoryLines[c.line], c.text) << "line " << c.line;
}

TEST(Story, EveryLineFitsTheScreenInTheFont) {
    for (int32_t i = 0; i < StoryLineCount; ++i) {
        const std::string_view line = StoryLines[i];
        EXPECT_EQ(line.find_first_not_of(Drawable), std::string_view::npos)
            << "line " << i << " has a character the font lacks or a capital: " << line;
        // At 16 pixels a character, 39 characters take 624 of the 640 pixels. The other lines must
        // be strictly shorter.
        if (i == 26) {
            EXPECT_EQ(line.size(), 39u) << "the longest line: " << line;
        } else {
            EXPECT_LT(line.size(), 39u) << "line " << i << " is longer than line 26: " << line;
        }
    }
}

}  // namespace
}  // namespace tinsel
