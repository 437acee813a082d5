// SDL's events turned into the game's input: key-downs as virtual-key codes,
// typed characters as Windows-1252 codes, the window's close as FormClose.
// The full-screen switch (F11, Alt+Enter) is the platform's and never reaches
// the game.
#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>

#include "platform/keymap.h"
#include "platform/platform.h"

namespace tinsel {

enum class Shortcut { None, ToggleFullscreen };

class KeyboardInput {
public:
    explicit KeyboardInput(KeyBindings bindings = KeyBindings()) : bindings_(bindings) {}

    // Hands one event to the sink; events of no interest to the game are
    // dropped. Returns the platform's own shortcut the event asked for.
    Shortcut Dispatch(const SDL_Event& event, InputSink& sink);

private:
    Shortcut KeyDown(const SDL_KeyboardEvent& key, InputSink& sink);
    void Text(const char* utf8, InputSink& sink) const;

    KeyBindings bindings_;
    // The modifiers as of the last key event handled: text events carry none,
    // and the live state may be ahead of events that waited in the queue.
    uint16_t modifiers_ = 0;
};

}  // namespace tinsel
