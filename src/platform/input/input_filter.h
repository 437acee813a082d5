// Which key events the game hears. A held key repeats; the repeats move the
// piece in play, and type on in the name entry, but anywhere else they would
// skip screens the player never saw. A modifier pressed alone (the Alt of
// Alt+Enter) is no key press on the attract and message screens.
#pragma once

namespace tinsel {

// What the game shows, as far as its input is concerned.
enum class InputScreen { Menu, Play, NameEntry };

struct KeyEvent {
    enum class Kind { Down, Typed };
    Kind kind = Kind::Down;
    bool repeat = false;    // sent by a key held down, not a fresh press
    bool modifier = false;  // Shift, Ctrl, Alt, AltGr or Super by itself
};

constexpr bool ReachesGame(InputScreen screen, KeyEvent event) {
    if (event.kind == KeyEvent::Kind::Typed)
        return !event.repeat || screen == InputScreen::NameEntry;
    if (event.modifier && screen != InputScreen::Play) return false;
    return !event.repeat || screen == InputScreen::Play;
}

// What the platform does itself with a key or a button: never the game's.
enum class Shortcut { None, ToggleFullscreen, Pause };

}  // namespace tinsel
