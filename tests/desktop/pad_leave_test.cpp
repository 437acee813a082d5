// The pad's Back in a game and in the name entry, and the pad on the
// options, through the real platform and game: a virtual joystick stands in
// for the controller. The first Back asks and the game holds; a second
// leaves, any other button plays on. A direction held on the options repeats.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <memory>

#include "app/game.h"
#include "app/test_access.h"
#include "platform/sdl/platform.h"
#include "render/image_library.h"

namespace tinsel {
namespace {

using Clock = std::chrono::steady_clock;

class PadLeave : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings the platform writes go to a folder of the test's own.
        // Each test from the defaults, in a folder of its own: ctest runs them side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        config_ = std::filesystem::temp_directory_path() / ("tinsel-pad-leave-" + test);
        std::filesystem::remove_all(config_);
        std::filesystem::create_directories(config_);
        const auto& config = config_;
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        // No display of its own: SDL's dummy one, asked for by name, and no sound.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The dummy display's window never has the focus: a pad in the
        // background is heard all the same.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        platform_ = CreateSdlPlatform();
        game_ = std::make_unique<Game>(*platform_, EmbeddedImageLibrary(), /*nosound=*/true,
                                       "/nonexistent");
        game_->TinselScreenInitialize(1);
        Tick();  // the first picture opens the controllers
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "tinsel test pad";
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        Tick();  // plugged in
    }

    void TearDown() override {
        if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
        game_.reset();
        platform_.reset();
    }

    // A pause with its input, then a tick, as the game's loop runs them;
    // returns how long the pause held.
    Clock::duration Tick() {
        const auto start = Clock::now();
        platform_->Pause(20, *game_);
        const auto held = Clock::now() - start;
        if (!game_->Ended()) game_->StepTimer();
        return held;
    }

    // Pressed and let go, queued for the next pause.
    void Press(SDL_GameControllerButton button) {
        for (const uint8_t state : {uint8_t{SDL_PRESSED}, uint8_t{SDL_RELEASED}}) {
            SDL_JoystickSetVirtualButton(joystick_, button, state);
            SDL_JoystickUpdate();
        }
    }

    // Presses `button` from SDL's timer thread `ms` from now, while the
    // pause holds the game.
    void PressLater(SDL_GameControllerButton button, uint32_t ms) {
        later_ = button;
        SDL_AddTimer(
            ms,
            [](uint32_t, void* self) -> uint32_t {
                auto* test = static_cast<PadLeave*>(self);
                SDL_JoystickSetVirtualButton(test->joystick_, test->later_, SDL_PRESSED);
                return 0;
            },
            this);
    }

    // Sets the button to `state` from SDL's timer thread `ms` from now.
    void SetLater(SDL_GameControllerButton button, bool down, uint32_t ms) {
        struct Change {
            SDL_Joystick* joystick;
            SDL_GameControllerButton button;
            bool down;
        };
        SDL_AddTimer(
            ms,
            [](uint32_t, void* change) -> uint32_t {
                const std::unique_ptr<Change> own(static_cast<Change*>(change));
                SDL_JoystickSetVirtualButton(own->joystick, own->button,
                                             own->down ? SDL_PRESSED : SDL_RELEASED);
                return 0;
            },
            new Change{joystick_, button, down});
    }

    std::string SettingsText() const {
        std::ifstream file(config_ / "tinsel" / "settings.ini");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    void PlayAGame() {
        for (int i = 0; i < 2; ++i) {
            Press(SDL_CONTROLLER_BUTTON_START);  // the intro, then the title, give way
            Tick();
        }
        ASSERT_EQ(game_->GameState, gsDropping);
    }

    std::filesystem::path config_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Game> game_;
    SDL_Joystick* joystick_ = nullptr;
    SDL_GameControllerButton later_ = SDL_CONTROLLER_BUTTON_A;
};

TEST_F(PadLeave, BackInAGameAsksHoldsAndAnyOtherButtonPlaysOn) {
    PlayAGame();
    Press(SDL_CONTROLLER_BUTTON_BACK);
    PressLater(SDL_CONTROLLER_BUTTON_A, 400);
    EXPECT_GE(Tick(), std::chrono::milliseconds(350)) << "the game did not hold under the question";
    EXPECT_TRUE(IsPlayScreenState(game_->GameState));
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_TRUE(IsPlayScreenState(game_->GameState)) << "the game did not play on";
}

TEST_F(PadLeave, BackTwiceLeavesTheGame) {
    PlayAGame();
    Press(SDL_CONTROLLER_BUTTON_BACK);
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_BACK, SDL_RELEASED);
    PressLater(SDL_CONTROLLER_BUTTON_BACK, 300);
    EXPECT_GE(Tick(), std::chrono::milliseconds(250));
    EXPECT_EQ(game_->GameState, gsTitle);
}

TEST_F(PadLeave, InTheNameEntryBackAsksAndTwiceLeavesUnstored) {
    PlayAGame();
    SetScore(*game_, 900);
    ReachLevel(*game_, 3);
    game_->CheckScore();
    ASSERT_EQ(game_->GameState, gsNameEntry);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);  // types an "A"
    Tick();
    ASSERT_EQ(game_->Scores.NameBuffer, "A");

    Press(SDL_CONTROLLER_BUTTON_BACK);
    PressLater(SDL_CONTROLLER_BUTTON_B, 300);
    EXPECT_GE(Tick(), std::chrono::milliseconds(250));
    EXPECT_EQ(game_->GameState, gsNameEntry);
    EXPECT_EQ(game_->Scores.NameBuffer, "A") << "the button that played on was the name's";
    SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);

    Press(SDL_CONTROLLER_BUTTON_BACK);
    PressLater(SDL_CONTROLLER_BUTTON_BACK, 300);
    Tick();
    EXPECT_EQ(game_->GameState, gsTitle);
    EXPECT_EQ(game_->Scores.HiScoreTable[0].EntryName, "nobody");
}

// Y on the title's first tick, before it shows its keys: the options open,
// the title holds under them, and B lets it go on from where it stood.
TEST_F(PadLeave, OnTheTitleYOpensTheOptionsAtOnce) {
    Press(SDL_CONTROLLER_BUTTON_START);  // the intro gives way
    Tick();
    Tick();
    ASSERT_EQ(game_->GameState, gsTitle);
    const int32_t stood = game_->Screens.TitleTicks;
    Press(SDL_CONTROLLER_BUTTON_Y);
    SetLater(SDL_CONTROLLER_BUTTON_B, true, 400);
    EXPECT_GE(Tick(), std::chrono::milliseconds(350)) << "the title did not hold under the options";
    EXPECT_EQ(game_->GameState, gsTitle) << "Y reached the game";
    EXPECT_EQ(game_->Screens.TitleTicks, stood + 1);
}

// Start pauses, Y opens the options over the plate, Left held on the music
// volume steps it down and repeats, B goes back to the plate, Start plays on.
TEST_F(PadLeave, OnTheOptionsAHeldDirectionRepeats) {
    PlayAGame();
    Press(SDL_CONTROLLER_BUTTON_START);
    Press(SDL_CONTROLLER_BUTTON_Y);
    SetLater(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, 100);
    SetLater(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false, 700);  // 400 ms to the first repeat
    SetLater(SDL_CONTROLLER_BUTTON_B, true, 800);
    SetLater(SDL_CONTROLLER_BUTTON_B, false, 850);
    SetLater(SDL_CONTROLLER_BUTTON_START, true, 900);
    EXPECT_GE(Tick(), std::chrono::milliseconds(850)) << "the game did not hold under the options";
    EXPECT_EQ(game_->GameState, gsDropping);
    const std::string text = SettingsText();
    const size_t at = text.find("music_volume = ");
    ASSERT_NE(at, std::string::npos) << text;
    const int volume = std::stoi(text.substr(at + 15));
    EXPECT_LT(volume, 90) << "held Left did not repeat";
    EXPECT_GE(volume, 0);
}

}  // namespace
}  // namespace tinsel
