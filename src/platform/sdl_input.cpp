/*
 * Turns one SDL event at a time into sink calls, and remembers the modifiers of the last key event
 * so that the text events after it can be judged by them.
 */
#include "platform/sdl_input.h"

#include "platform/keymap.h"

namespace tinsel {

void KeyboardInput::Dispatch(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_QUIT: sink.FormClose(); break;
        case SDL_KEYDOWN: KeyDown(event.key, sink); break;
        case SDL_KEYUP: modifiers_ = event.key.keysym.mod; break;
        case SDL_TEXTINPUT: Text(event.text.text, sink); break;
        default: break;
    }
}

// Auto-repeats count as key-downs of their own, and type again.
void KeyboardInput::KeyDown(const SDL_KeyboardEvent& key, InputSink& sink) {
    modifiers_ = key.keysym.mod;
    const uint16_t vk = VirtualKey(key.keysym.sym, key.keysym.scancode);
    sink.FormKeyDown(vk);
    const auto typed = KeyDownCharacter(vk);
    // FormKeyDown may have ended the game, so the sink is asked again before it gets the
    // character.
    if (typed && ModifiersType(modifiers_) && !sink.Ended()) sink.FormKeyPress(*typed);
}

void KeyboardInput::Text(const char* utf8, InputSink& sink) const {
    if (!ModifiersTypeText(modifiers_)) return;
    for (const char byte : ToWindows1252(utf8)) {
        // Asked before each character, since the one before may have ended the game.
        if (sink.Ended()) return;
        sink.FormKeyPress(static_cast<uint8_t>(byte));
    }
}

}  // namespace tinsel
