/*
 * Keeps SDL's game controllers open while they are plugged in and turns their events into
 * PadEvents. SDL reports buttons and axes only for an opened controller, so Translate must see the
 * device-added events for later input to arrive. Each PadEvent carries SDL's instance id, which
 * stays the same for as long as the controller is connected.
 */
#include "platform/sdl/gamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/base/diagnostics.h"

namespace tinsel {

namespace {

PadButton ButtonOf(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        default: return PadButton::Other;
    }
}

// Only the left stick gives an event, its value passed on as SDL reports it; the right stick and
// the triggers give none.
std::optional<PadEvent> AxisEvent(const SDL_ControllerAxisEvent& axis) {
    PadEvent pad{.pad = axis.which, .value = axis.value};
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.kind = PadEvent::Kind::StickX;
    else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.kind = PadEvent::Kind::StickY;
    else
        return std::nullopt;
    return pad;
}

}  // namespace

SdlGamepads::SdlGamepads() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) Warn("no game controllers (", SDL_GetError(), ")");
}

SdlGamepads::~SdlGamepads() {
    // The controllers must close before their subsystem quits; left to the member's own
    // destructor, they would close after it.
    open_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::IsPadEvent(uint32_t type) {
    // Relies on SDL numbering these event types in one unbroken run.
    return type >= SDL_CONTROLLERAXISMOTION && type <= SDL_CONTROLLERDEVICEREMAPPED;
}

void SdlGamepads::Open(int deviceIndex) {
    // A device index shifts as controllers come and go, so the instance id tells whether this one
    // is already open.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    const bool known = std::any_of(open_.begin(), open_.end(), [id](const auto& pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == id;
    });
    if (known) return;
    // A controller that fails to open is not kept, so Any() does not count it.
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) open_.emplace_back(pad);
}

std::optional<PadEvent> SdlGamepads::Translate(const SDL_Event& event) {
    using Kind = PadEvent::Kind;
    switch (event.type) {
        // Here `which` is a device index; in the other controller events it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED:
            std::erase_if(open_, [&](const auto& pad) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) ==
                       event.cdevice.which;
            });
            // Sent even if no open controller matched the id.
            return PadEvent{.kind = Kind::Removed, .pad = event.cdevice.which};
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return PadEvent{
                .kind = event.type == SDL_CONTROLLERBUTTONDOWN ? Kind::ButtonDown : Kind::ButtonUp,
                .pad = event.cbutton.which,
                .button = ButtonOf(event.cbutton.button)};
        case SDL_CONTROLLERAXISMOTION: return AxisEvent(event.caxis);
        default: return std::nullopt;
    }
}

}  // namespace tinsel
