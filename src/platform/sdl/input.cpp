#include "platform/sdl/input.h"

namespace tinsel {

namespace {

bool IsFullscreenShortcut(const SDL_Keysym& key) {
    const bool enter =
        key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

}  // namespace

Shortcut KeyboardInput::Dispatch(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_QUIT: sink.FormClose(); break;
        case SDL_KEYDOWN: return KeyDown(event.key, sink);
        case SDL_KEYUP: modifiers_ = event.key.keysym.mod; break;
        case SDL_TEXTINPUT: Text(event.text.text, sink); break;
        default: break;
    }
    return Shortcut::None;
}

// Auto-repeats count as key-downs of their own, and type again; a held
// shortcut switches once.
Shortcut KeyboardInput::KeyDown(const SDL_KeyboardEvent& key, InputSink& sink) {
    modifiers_ = key.keysym.mod;
    if (IsFullscreenShortcut(key.keysym)) {
        return key.repeat != 0 ? Shortcut::None : Shortcut::ToggleFullscreen;
    }
    const SDL_Keysym& sym = key.keysym;
    const uint16_t vk = bindings_.Apply(sym.sym, VirtualKey(sym.sym, sym.scancode));
    sink.FormKeyDown(vk);
    const auto typed = KeyDownCharacter(vk);
    if (typed && ModifiersType(modifiers_) && !sink.Ended()) sink.FormKeyPress(*typed);
    return Shortcut::None;
}

void KeyboardInput::Text(const char* utf8, InputSink& sink) const {
    if (!ModifiersTypeText(modifiers_)) return;
    for (const char byte : ToWindows1252(utf8)) {
        if (sink.Ended()) return;
        sink.FormKeyPress(static_cast<uint8_t>(byte));
    }
}

}  // namespace tinsel
