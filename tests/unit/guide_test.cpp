// What is said around the screens as the game runs its own loop: the key
// hints on the intro and the title, and the notice of a new level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/guide.h"
#include "app/run.h"
#include "app/test_access.h"
#include "catalogue/image_catalogue.h"
#include "platform/headless.h"
#include "platform/input/virtual_keys.h"
#include "render/image_library.h"
#include "render/text.h"

namespace tinsel {
namespace {

constexpr int32_t IntroRest = 2435;  // where the intro's greeting comes to a stop

class GuideTest : public ::testing::Test {
protected:
    void SetUp() override { game.TinselScreenInitialize(1); }

    // Runs the game's loop with `atPause` at each pause, numbered from 1,
    // until it returns false; then the window is closed.
    void Run(const std::function<bool(int)>& atPause) {
        int pauses = 0;
        platform.pauseScript = [&](InputSink& sink) {
            if (!atPause(++pauses)) sink.FormClose();
        };
        RunGame(platform, game);
    }

    HeadlessPlatform platform;
    Game game{platform, EmbeddedImageLibrary(), /*nosound=*/true, "/nonexistent"};
};

// The hints as each screen's ticks go by: none in the intro's first seconds,
// then "press any key" to its rest; on the title only while the roll runs.
TEST_F(GuideTest, HintsComeAfterTheIntrosFirstSecondsAndWithTheTitlesRoll) {
    struct Seen {
        int32_t state, ticks;
        KeyHints hints;
    };
    std::vector<Seen> seen;
    int atRest = 0;
    Run([&](int pause) {
        if (pause > 1) {
            const int32_t ticks =
                game.GameState == gsTitle ? game.Screens.TitleTicks : game.Screens.IntroScroll;
            seen.push_back({game.GameState, ticks, platform.keyHints});
        }
        if (game.GameState == gsIntro && game.Screens.IntroScroll == 260) {
            SetIntroScroll(game, IntroRest - 10);
        }
        if (game.GameState == gsIntro && game.Screens.IntroScroll == IntroRest && ++atRest == 20) {
            game.FormKeyDown(VkShift);  // the intro at rest gives way to the title
        }
        return pause < 5000 && (game.GameState != gsTitle || game.Screens.TitleTicks < 1049);
    });
    const auto hintsAt = [&](int32_t state, int32_t ticks) {
        for (const Seen& s : seen)
            if (s.state == state && s.ticks == ticks) return s.hints;
        ADD_FAILURE() << "no tick " << ticks << " in state " << state;
        return KeyHints::None;
    };
    EXPECT_EQ(hintsAt(gsIntro, IntroTicksBeforeHints - 1), KeyHints::None);
    EXPECT_EQ(hintsAt(gsIntro, IntroTicksBeforeHints), KeyHints::Intro);
    EXPECT_EQ(hintsAt(gsIntro, IntroRest), KeyHints::Intro);
    EXPECT_EQ(hintsAt(gsTitle, 1), KeyHints::None);
    EXPECT_EQ(hintsAt(gsTitle, TitleRollFirstTick - 1), KeyHints::None);
    EXPECT_EQ(hintsAt(gsTitle, TitleRollFirstTick), KeyHints::Title);
    EXPECT_EQ(hintsAt(gsTitle, TitleRollEndTick - 1), KeyHints::Title);
    EXPECT_EQ(hintsAt(gsTitle, TitleRollEndTick), KeyHints::None);
}

// Landing the tenth piece of a game reaches level 2: the gift comes into
// play (and the bauble goes). A new game back at level 1 is no new level.
TEST_F(GuideTest, ANewLevelIsNoticedWithTheOrnamentItBrings) {
    bool secondGame = false;
    Run([&](int pause) {
        if (pause == 2) game.FormKeyDown(VkSpace);  // the intro gives way to the title
        if (pause == 3) game.FormKeyDown(VkSpace);  // the title to a game
        // After the first landing, which brings level 1's own types, the ninth.
        if (!secondGame && game.Field.Landed == 1) SetLandings(game, 9, 1);
        if (pause > 3 && game.GameState == gsDropping) game.FormKeyDown(VkDown);
        if (!platform.notices.empty() && !secondGame) {
            secondGame = true;
            game.FormKeyPress(CharEscape);
            return true;
        }
        if (secondGame && game.GameState == gsTitle) game.FormKeyDown(VkSpace);
        return !(secondGame && game.GameState == gsDropping && game.Field.Landed > 1) &&
               pause < 3000;
    });
    ASSERT_EQ(platform.notices, std::vector<std::string>{"level 2"});
    ASSERT_EQ(platform.noticePictures.size(), 1u);
    ASSERT_EQ(platform.noticePictures[0].size(), 1u);
    EXPECT_EQ(platform.noticePictures[0][0].width, OrnamentSize);
    EXPECT_EQ(platform.noticePictures[0][0].height, OrnamentSize);
    EXPECT_EQ(platform.noticePictures[0][0].pixels,
              NoticePicture(game.Render, OrnamentTypes[4].firstImage).pixels);
}

}  // namespace
}  // namespace tinsel
