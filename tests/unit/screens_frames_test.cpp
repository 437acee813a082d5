// Whole frames of the intro, title and message screens, checked against
// the backdrop with the expected lines printed over it.
#include <string>
#include <vector>

#include "screens/credits.h"
#include "game_fixture.h"
#include "screens/screen_text.h"
#include "screens/story.h"
#include "screens/wobble.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {
namespace {

// Runs the intro, title, game-over and name entry screens frame by frame on a game started without
// sound, then compares rows of the frame shown with a copy rebuilt from the backdrop. A test
// typically sets a counter just short of the moment it wants, runs the frame, and hands the
// expected lines to Shows. Positions that sway are computed after the frame has run, because the
// frame itself advances the phases they come from. Counters and phases live in the game's Screens,
// where the tests also check them directly.
constexpr int32_t IntroBackdrop = 1, ScreenBackdrop = 11;

struct Line {
    std::string text;
    int32_t x, y;
};

class ScreensTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Start(/*nosound=*/true);
    }

    // Whether rows top..bottom-1 of the frame last shown hold the backdrop
    // with exactly `lines` printed over it.
    ::testing::AssertionResult Shows(int32_t backdrop, int32_t top, int32_t bottom,
                                     const std::vector<Line>& lines) {
        Surface& expected = *game->Render.BackSurface;  // free until the next frame
        // The backdrop goes down first, over whatever the last frame left in this surface;
        // otherwise old text would count as expected.
        Draw(expected, 0, 0, false, game->Render.Images[backdrop]);
        for (const Line& line : lines) Print(*game, line.x, line.y, line.text);
        const Surface& shown = *game->Render.FrontSurface;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                // Every column is compared, so a stray glyph or a sway that is one pixel off fails
                // the check.
                if (shown.At(x, y) != expected.At(x, y)) {
                    return ::testing::AssertionFailure()
                           << "first difference at (" << x << ", " << y << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // A title line at its base x, swayed by its element of the title's table.
    Line TitleLine(std::string text, int32_t x, int32_t y, int32_t element, int32_t amplitude) {
        // The phase is read when this is called, so call it after the frame under test, not
        // before.
        return {std::move(text), x + WobbleOffset(game->Screens.TitlePhases[element], amplitude),
                y};
    }
};

// ---- Intro ----

TEST_F(ScreensTest, IntroStartsWithTheStoryJustBelowTheWindow) {
    Intro(*game);
    EXPECT_TRUE(Shows(IntroBackdrop, 240, 480, {}));
    EXPECT_EQ(game->Screens.IntroScroll, 1);
    EXPECT_EQ(game->Screens.BandScroll, 1);
}

TEST_F(ScreensTest, IntroStoryComesToRestOnTheGreeting) {
    // Two frames from 2434 show the stop: the first brings the scroll to 2435 and the second
    // leaves it there.
    SetIntroScroll(*game, 2434);
    Intro(*game);
    Intro(*game);
    EXPECT_EQ(game->Screens.IntroScroll, 2435);
    std::vector<Line> greeting;
    for (int32_t i = 56; i < StoryLineCount; ++i) {
        greeting.push_back({std::string(StoryLines[i]), CentredX(StoryLines[i]), 40 * i - 1955});
    }
    EXPECT_EQ(greeting.front().y, 285);
    // Line 54 ends on the window's top row; below the empty line 55 only the
    // greeting shows.
    EXPECT_TRUE(Shows(IntroBackdrop, 245, 480, greeting));
}

TEST_F(ScreensTest, IntroBandCycleWraps) {
    // 1599 is the last value of the cycle, so the next frame gives 0 and not 1600.
    SetBandScroll(*game, 1599);
    Intro(*game);
    EXPECT_EQ(game->Screens.BandScroll, 0);
}

// ---- Title ----

TEST_F(ScreensTest, TitleCycleStartsAtOneWithTheGreeting) {
    EnterState(*game, gsTitleStart);
    // One step both moves the state on to gsTitle and counts the first title tick.
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsTitle);
    EXPECT_EQ(game->Screens.TitleTicks, 1);
    EXPECT_NEAR(game->Screens.TitlePhases[13], 0.37, 1e-9);  // 6.5 wrapped in the first step
}

// Which block the band under the prompt holds on either side of each switch.
TEST_F(ScreensTest, TitleCycleBoundaries) {
    enum Block { Greeting, Roll, Credits, Contact };
    struct Case {
        int32_t ticksBefore, ticks;
        Block block;
    };
    // Each switch is tried on its last tick before and its first tick after: 149 is still the
    // greeting and 150 is the roll. The last pair shows tick 1049 followed by 0, a cycle of 1050
    // ticks.
    const Case cases[] = {
        {148, 149, Greeting}, {149, 150, Roll},    {748, 749, Roll},      {749, 750, Credits},
        {898, 899, Credits},  {899, 900, Contact}, {1048, 1049, Contact}, {1049, 0, Greeting},
    };
    const std::string author = credits::Author;
    const std::string wishes = author + " wishes you";
    const std::string signature = std::string(credits::Year) + " by " + author;
    const std::string address1 = credits::Address1, address2 = credits::Address2,
                      address3 = credits::Address3;
    for (const Case& c : cases) {
        EnterState(*game, gsTitle);
        SetTitleTicks(*game, c.ticksBefore);
        game->StepTimer();
        // The expected lines belong to this exact tick, so a wrong count ends the test before any
        // picture is compared.
        ASSERT_EQ(game->Screens.TitleTicks, c.ticks);
        std::vector<std::pair<std::string, int32_t>> texts;  // text and base x, lines 1..4
        switch (c.block) {
            case Greeting:
                // The literal x values are centred too, at 320 less 8 per character: "a merry
                // christmas" has 17 characters, so 320 - 136 = 184.
                texts = {{wishes, CentredX(wishes)},
                         {"a merry christmas", 184},
                         {"and", 296},
                         {"a happy newyear", 200}};
                break;
            case Roll: break;  // no row is in the window at either end of the roll
            case Credits:
                texts = {{signature, CentredX(signature)},
                         {"design, code and graphics by", 96},
                         {author, CentredX(author)},
                         {"music by various artists", 128}};
                break;
            case Contact:
                // The third line stands 8 pixels left of its centre, unlike the others here.
                texts = {{"To contact me write to", 144},
                         {address1, CentredX(address1)},
                         {address2, CentredX(address2) - 8},
                         {address3, CentredX(address3)}};
                break;
        }
        std::vector<Line> lines;
        for (int32_t k = 0; k < static_cast<int32_t>(texts.size()); ++k) {
            lines.push_back(TitleLine(texts[k].first, texts[k].second, 315 + 40 * k, 2 + k, 100));
        }
        EXPECT_TRUE(Shows(ScreenBackdrop, 310, 480, lines)) << "at TitleTicks " << c.ticks;
        EXPECT_EQ(game->GameState, gsTitle);
    }
}

TEST_F(ScreensTest, TitleRollShowsEachEntryUnderItsPlace) {
    // Index 4 counts from 0, so the row is shown as place 5.
    SetHiScore(*game, 4, {"rudolph", "12345", "7"});
    EnterState(*game, gsTitle);
    SetTitleTicks(*game, 299);
    game->StepTimer();
    // Row 4 stands at 780 - 600 + 160 = 340, alone in rows 340..375.
    const std::string row = "5   12345   rudolph   Level 7";
    // Roll rows sway with amplitude 75, against 100 for the lines of the fixed blocks.
    EXPECT_TRUE(Shows(ScreenBackdrop, 340, 376, {TitleLine(row, CentredX(row), 340, 6, 75)}));
}

// ---- Game over ----

TEST_F(ScreensTest, GameOverShowsItsLastFrameThenLeavesForTheTitle) {
    EnterState(*game, gsGameOverScreen);
    const long presents = platform.headlessVideo.presents;
    // Runs 249 frames, one short of the limit; the 250th, below, is still presented although it
    // also leaves the screen.
    for (int frame = 1; frame < 250; ++frame) game->GameOver();
    EXPECT_EQ(game->GameState, gsGameOverScreen);
    EXPECT_EQ(game->Screens.GameOverTicks, 249);
    game->GameOver();
    EXPECT_EQ(game->GameState, gsTitleStart);
    EXPECT_EQ(game->Screens.GameOverTicks, 0);
    EXPECT_EQ(platform.headlessVideo.presents - presents, 250);
}

TEST_F(ScreensTest, GameOverLeftEarlyTimesOutSoonerNextTime) {
    EnterState(*game, gsGameOverScreen);
    for (int frame = 0; frame < 100; ++frame) game->GameOver();
    game->FormKeyDown('A');
    ASSERT_EQ(game->GameState, gsTitleStart);
    // Leaving by key keeps the count, so the next visit has 250 - 100 = 150 frames left.
    EXPECT_EQ(game->Screens.GameOverTicks, 100);

    EnterState(*game, gsGameOverScreen);
    int frames = 0;
    // The bound of 1000 turns a screen that never times out into a failed check instead of a hang.
    while (game->GameState == gsGameOverScreen && frames < 1000) {
        game->GameOver();
        ++frames;
    }
    EXPECT_EQ(frames, 150);
}

TEST_F(ScreensTest, GameOverScoreLineIsCentredAndSways) {
    EnterState(*game, gsGameOverScreen);
    SetScore(*game, 1250);
    game->GameOver();
    EXPECT_DOUBLE_EQ(game->Screens.GameOverPhases[3], 1.65);
    const std::string line = "a score of a mere 1250 points.";
    const int32_t x = CentredX(line) + WobbleOffset(game->Screens.GameOverPhases[3], 100);
    EXPECT_TRUE(Shows(ScreenBackdrop, 323, 359, {{line, x, 323}}));
}

// ---- Name entry ----

TEST_F(ScreensTest, NameEntryShowsTheRowAsItIsTyped) {
    EnterState(*game, gsNameEntry);
    SetHiScoreRank(*game, 0);
    SetScore(*game, 500);
    ReachLevel(*game, 3);
    // With the empty name the separators on both sides of it remain, so six spaces stand between
    // the score and "Level".
    for (const std::string name : {"", "holly"}) {
        SetNameTyped(*game, name);
        GetName(*game);
        const std::string line = "1   500   " + name + "   Level 3";
        // Computed inside the loop because each GetName call is another frame, with its own phase.
        const int32_t x = CentredX(line) + WobbleOffset(game->Screens.NameEntryPhases[4], 50);
        EXPECT_TRUE(Shows(ScreenBackdrop, 424, 460, {{line, x, 424}})) << "name '" << name << "'";
    }
    EXPECT_EQ(game->GameState, gsNameEntry);
}

}  // namespace
}  // namespace tinsel
