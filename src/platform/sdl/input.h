// SDL's events turned into the game's input: key-downs as virtual-key codes,
// typed characters as Windows-1252 codes, the window's close as FormClose.
// The platform's own keys (F11 and Alt+Enter for full screen, the pause key,
// P unless the player chose another, to pause a game) never reach the game.
#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>

#include "platform/input/input_filter.h"
#include "platform/input/keymap.h"
#include "platform/platform.h"
#include "platform/sdl/key_codes.h"

namespace tinsel {

class KeyboardInput {
public:
    explicit KeyboardInput(const KeyBindings& bindings = KeyBindings()) : bindings_(bindings) {}

    // Hands one event to the sink; events of no interest to the game are
    // dropped. Returns the platform's own shortcut the event asked for.
    Shortcut Dispatch(const SDL_Event& event, InputSink& sink);
    // The shortcut a key event asks for while the game is held, handing
    // nothing on.
    Shortcut ShortcutWhileHeld(const SDL_Event& event) const;
    // What a key event answers while the game asks whether to leave.
    LeaveAnswer AnswerToLeave(const SDL_Event& event) const;

private:
    Shortcut KeyDown(const SDL_KeyboardEvent& key, InputSink& sink);
    void Text(const char* utf8, InputSink& sink);
    uint16_t GameKey(const SDL_Keysym& key) const;

    KeyBindings bindings_;
    // The modifiers as of the last key event handled: text events carry none,
    // and the live state may be ahead of events that waited in the queue.
    Modifiers modifiers_;
    // Whether the last key-down was a repeat: the text it typed is one too.
    bool repeating_ = false;
    // Whether the last key-down was a chosen key outside the name entry: the
    // letter it types is no key of the game's there (S bound to down would
    // switch the effects off at each push).
    bool dropText_ = false;
};

}  // namespace tinsel
