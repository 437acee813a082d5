// A controller plugged in, pressed and pulled out, through SDL itself: a
// virtual joystick stands in for the hardware.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/input/gamepad.h"
#include "platform/picture/picture_fit.h"
#include "platform/sdl/gamepad.h"
#include "recording_sink.h"

namespace tinsel {
namespace {

class VirtualPad : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "tinsel test pad";
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device_, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        HandleEvents();  // the pad is plugged in
    }

    void TearDown() override { Unplug(); }

    void Unplug() {
        if (joystick_ == nullptr) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(device_);
        HandleEvents();
    }

    // Everything SDL has queued, as the platform hands it on.
    void HandleEvents() {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (!SdlGamepads::IsPadEvent(event.type)) continue;
            if (const auto pad = pads_.Translate(event)) input_.Handle(*pad, now_, sink_);
        }
    }

    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
        HandleEvents();
    }

    void Axis(SDL_GameControllerAxis axis, int16_t value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        HandleEvents();
    }

    SdlGamepads pads_;  // first: it starts SDL's controller subsystem
    GamepadInput input_;
    RecordingSink sink_;
    PadTime now_{0};
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualPad, ButtonsAndTheStickReachTheGameAsKeys) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Button(SDL_CONTROLLER_BUTTON_A, false);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    Button(SDL_CONTROLLER_BUTTON_BACK, true);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000);  // the right stick is not the game's
    EXPECT_EQ(sink_.log,
              (std::vector<std::string>{"down 38", "down 37", "down 27", "press 27", "down 40"}));
}

TEST_F(VirtualPad, PullingThePadOutEndsItsRepeat) {
    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    ASSERT_TRUE(input_.NextRepeat());
    Unplug();
    EXPECT_EQ(input_.NextRepeat(), std::nullopt);
    EXPECT_EQ(sink_.log, std::vector<std::string>{"down 40"});
}

TEST_F(VirtualPad, InTheNameEntryThePadTypesAndStartStores) {
    sink_.screen = InputScreen::NameEntry;
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Button(SDL_CONTROLLER_BUTTON_B, true);
    Button(SDL_CONTROLLER_BUTTON_B, false);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(sink_.log, (std::vector<std::string>{"press 65", "press 8", "press 13"}));
}

TEST(WindowScale, TheLargestWholeScaleTheDesktopHasRoomFor) {
    EXPECT_EQ(WindowScale(1920, 1050), 2);  // 1920 x 1080 less a panel: 1280 x 960
    EXPECT_EQ(WindowScale(2560, 1400), 2);
    EXPECT_EQ(WindowScale(3840, 2100), 4);
    EXPECT_EQ(WindowScale(1280, 959), 1);
    EXPECT_EQ(WindowScale(800, 600), 1);
    EXPECT_EQ(WindowScale(600, 400), 1);  // smaller than the picture: it still opens
}

TEST(ChoosePictureFit, WholeNumbersOnceThePictureCanDouble) {
    struct FitCase {
        int width, height;
        Scaling scaling;
        PictureFit fit;
    };
    const FitCase cases[] = {
        {640, 480, Scaling::Auto, {false, false}},
        {1024, 768, Scaling::Auto, {false, false}},  // 1.6: smooth, even pixels
        {1366, 768, Scaling::Sharp, {false, true}},  // the player asked for square ones
        {1280, 960, Scaling::Auto, {true, true}},
        {1920, 1080, Scaling::Auto, {true, true}},    // 2x with borders beats 2.25x
        {1279, 1024, Scaling::Auto, {false, false}},  // one column short
        {2560, 1440, Scaling::Smooth, {true, false}},
        {320, 240, Scaling::Auto, {false, false}},  // a small window shrinks the picture
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(ChoosePictureFit(c.width, c.height, c.scaling), c.fit)
            << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace tinsel
