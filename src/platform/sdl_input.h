// SDL's events turned into the game's input: key-downs as virtual-key codes,
// typed characters as Windows-1252 codes, the window's close as FormClose.
#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>

#include "platform/platform.h"

namespace tinsel {

class KeyboardInput {
public:
    // Hands one event to the sink; events of no interest to the game are dropped.
    void Dispatch(const SDL_Event& event, InputSink& sink);

private:
    void KeyDown(const SDL_KeyboardEvent& key, InputSink& sink);
    void Text(const char* utf8, InputSink& sink) const;

    // The modifiers as of the last key event handled: text events carry none,
    // and the live state may be ahead of events that waited in the queue.
    uint16_t modifiers_ = 0;
};

}  // namespace tinsel
