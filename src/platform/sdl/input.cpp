/*
 * Turns SDL events into calls on the game's sink, or into a shortcut handed back to the caller. A
 * key-down leaves the held modifiers, the repeat flag and the drop flag behind, and the text event
 * after it is judged by them, so events must come in queue order. The two const queries serve
 * while the game is held or asks whether to leave: they change none of that state and call no
 * sink.
 */
#include "platform/sdl/input.h"

#include <utility>

#include "platform/input/virtual_keys.h"

namespace tinsel {

namespace {

bool IsFullscreenShortcut(const SDL_Keysym& key) {
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

bool IsModifier(SDL_Scancode scancode) {
    return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) ||
           scancode == SDL_SCANCODE_MODE;
}

}  // namespace

Shortcut KeyboardInput::Dispatch(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_QUIT: sink.FormClose(); break;
        case SDL_KEYDOWN: return KeyDown(event.key, sink);
        case SDL_KEYUP: modifiers_ = HeldModifiers(event.key.keysym.mod); break;
        case SDL_TEXTINPUT: Text(event.text.text, sink); break;
        default: break;
    }
    return Shortcut::None;
}

Shortcut KeyboardInput::ShortcutWhileHeld(const SDL_Event& event) const {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return Shortcut::None;
    if (IsFullscreenShortcut(event.key.keysym)) return Shortcut::ToggleFullscreen;
    return bindings_.Pauses(event.key.keysym) ? Shortcut::Pause : Shortcut::None;
}

LeaveAnswer KeyboardInput::AnswerToLeave(const SDL_Event& event) const {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return LeaveAnswer::None;
    const SDL_Keysym& key = event.key.keysym;
    // Full screen and bare modifiers are no answer, so Alt+Enter leaves the question open.
    if (IsFullscreenShortcut(key) || IsModifier(key.scancode)) return LeaveAnswer::None;
    // The code is taken after the bindings: Escape chosen as a move becomes an arrow and plays on.
    return GameKey(key) == VkEscape ? LeaveAnswer::Leave : LeaveAnswer::PlayOn;
}

uint16_t KeyboardInput::GameKey(const SDL_Keysym& key) const {
    return bindings_.Apply(key.sym, VirtualKey(key.sym, key.scancode));
}

// A held shortcut switches once; a repeat reaches the game only where the
// filter lets it.
Shortcut KeyboardInput::KeyDown(const SDL_KeyboardEvent& key, InputSink& sink) {
    modifiers_ = HeldModifiers(key.keysym.mod);
    repeating_ = key.repeat != 0;
    // Set ahead of the returns below, so each key-down replaces the last one's flag.
    dropText_ = bindings_.Binds(key.keysym.sym) && sink.Screen() != InputScreen::NameEntry;
    if (IsFullscreenShortcut(key.keysym)) {
        return repeating_ ? Shortcut::None : Shortcut::ToggleFullscreen;
    }
    const InputScreen screen = sink.Screen();
    const uint16_t vk = GameKey(key.keysym);
    if (Holds(screen) && bindings_.Pauses(key.keysym)) {
        return repeating_ ? Shortcut::None : Shortcut::Pause;
    }
    if (AsksBeforeLeaving(screen) && vk == VkEscape) {
        return repeating_ ? Shortcut::None : Shortcut::AskToLeave;
    }
    const KeyEvent down{.repeat = repeating_, .modifier = IsModifier(key.keysym.scancode)};
    if (ReachesGame(screen, down)) sink.FormKeyDown(vk);
    const auto typed = KeyDownCharacter(vk);
    const KeyEvent typing{.kind = KeyEvent::Kind::Typed, .repeat = repeating_};
    // The key-down just handed on may have ended the game or changed the screen, so both are asked
    // anew.
    if (typed && ModifiersType(modifiers_) && !sink.Ended() && ReachesGame(sink.Screen(), typing)) {
        sink.FormKeyPress(*typed);
    }
    return Shortcut::None;
}

void KeyboardInput::Text(const char* utf8, InputSink& sink) {
    // The exchange runs first: one text event spends the flag, whatever the modifiers.
    if (std::exchange(dropText_, false) || !ModifiersTypeText(modifiers_)) return;
    const KeyEvent typing{.kind = KeyEvent::Kind::Typed, .repeat = repeating_};
    for (const char byte : ToWindows1252(utf8)) {
        // One event can carry several characters, and each may end the game or change the screen
        // before the next.
        if (sink.Ended() || !ReachesGame(sink.Screen(), typing)) return;
        sink.FormKeyPress(static_cast<uint8_t>(byte));
    }
}

}  // namespace tinsel
