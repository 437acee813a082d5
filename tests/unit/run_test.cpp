// The game's own loop: a pause with input between ticks, a tick, until the
// program ends; an error in a tick is shown and ends it with exit code 1.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run.h"
#include "game_fixture.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {
namespace {

// A screen that can go away under the game.
class FailingVideo final : public Video {
public:
    void WaitForVerticalBlank() override {}
    void Present(const PagePixels&, const Palette&) override {
        if (failing) throw std::runtime_error("the window is gone");
    }
    bool failing = false;
};

class RunTest : public ::testing::Test {
protected:
    // Runs the loop with `atPause` called at each pause, numbered from 1.
    int Run(const std::function<void(int)>& atPause) {
        platform.pauseScript = [&](InputSink&) { atPause(++pauses); };
        return RunGame(platform, game);
    }

    FailingVideo video;
    HeadlessPlatform platform{video};
    Game game{platform, EmbeddedImageLibrary(), /*nosound=*/true, "/nonexistent"};
    int pauses = 0;
};

TEST_F(RunTest, AnErrorInATickIsShownAndEndsTheRunWithOne) {
    game.TinselScreenInitialize(1);
    int exitCode = 0;
    const std::string said =
        SaidBy([&] { exitCode = Run([&](int pause) { video.failing = pause == 3; }); });
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(said, "Application Error: the window is gone\n");
    EXPECT_EQ(platform.errors, std::vector<std::string>{"Application Error: the window is gone"});
}

TEST_F(RunTest, AQuitEndsTheRunWithZero) {
    game.TinselScreenInitialize(1);
    EXPECT_EQ(Run([&](int pause) {
                  if (pause == 2) game.FormKeyDown(VkSpace);  // the intro gives way to the title
                  if (pause == 3) {
                      game.FormKeyDown(VkEscape);
                      game.FormKeyPress(CharEscape);
                  }
              }),
              0);
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(game.GameState, gsTitle);
    EXPECT_TRUE(platform.errors.empty());
}

TEST_F(RunTest, PausesGoOnWithoutTicksUntilTheStartUpSetsTheTimerGoing) {
    EXPECT_EQ(Run([&](int pause) {
                  if (pause == 5) game.FormClose();
              }),
              0);
    EXPECT_EQ(pauses, 5);
    EXPECT_EQ(game.GameState, gsIntroStart);
}

// The headless platform, noting how long each pause between ticks is asked to be.
class PauseLengths final : public Platform {
public:
    Video& video() override { return inner.video(); }
    Mixer& mixer() override { return inner.mixer(); }
    MusicPlayer& music() override { return inner.music(); }
    void Pause(int milliseconds, InputSink& sink) override {
        lengths.push_back(milliseconds);
        if (lengths.size() == 4) sink.FormClose();
    }
    void ShowError(const std::string& caption, const std::string& message) override {
        inner.ShowError(caption, message);
    }
    void ShowNotice(const std::string& text, NoticeLength length) override {
        inner.ShowNotice(text, length);
    }
    void SetNoticeFont(const Font& font) override { inner.SetNoticeFont(font); }

    HeadlessPlatform inner;
    std::vector<int> lengths;
};

// The rules' tick: 20 ms of pause between the end of one tick and the next.
TEST(RunLoop, PausesTwentyMillisecondsBeforeEachTick) {
    PauseLengths platform;
    Game game{platform, EmbeddedImageLibrary(), /*nosound=*/true, "/nonexistent"};
    game.TinselScreenInitialize(1);
    EXPECT_EQ(RunGame(platform, game), 0);
    EXPECT_EQ(platform.lengths, (std::vector<int>{20, 20, 20, 20}));
    EXPECT_EQ(game.GameState, gsIntro);
}

}  // namespace
}  // namespace tinsel
