// The thin SDL side of the game controllers: opens them as they are plugged
// in, closes them as they go, and turns their events into PadEvents.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/input/gamepad.h"

namespace tinsel {

class SdlGamepads {
public:
    // Starts SDL's controller subsystem; without it the game simply has no pads.
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    static bool IsPadEvent(uint32_t type);
    // Opens or closes a controller on a hot-plug event; returns what the game
    // side is to hear of the event, if anything.
    std::optional<PadEvent> Translate(const SDL_Event& event);
    // Whether any controller is plugged in.
    bool Any() const { return !open_.empty(); }

private:
    struct Closer {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };

    void Open(int deviceIndex);

    bool started_ = false;
    std::vector<std::unique_ptr<SDL_GameController, Closer>> open_;
};

}  // namespace tinsel
