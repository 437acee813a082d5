// Which key events the game hears. A held key repeats; the repeats move the
// piece in play, walk through the options and type on in the name entry, but
// anywhere else they would skip screens the player never saw. A modifier
// pressed alone (the Alt of Alt+Enter) is no key press anywhere but in play.
#pragma once

namespace tinsel {

// What the game shows, as far as its input is concerned. Watching: a replay
// plays, held as play is held, with nothing lost by leaving it. Options: the
// platform's own options screen, over the title or the paused game; held
// arrows move through it as they move the piece, and nothing types there.
// Title: a menu like the others, where O (or the pad's Y) opens the options.
enum class InputScreen { Menu, Play, NameEntry, Watching, Options, Title };

// Where the pause key and the window going away hold the game.
constexpr bool Holds(InputScreen screen) {
    return screen == InputScreen::Play || screen == InputScreen::Watching;
}

struct KeyEvent {
    enum class Kind { Down, Typed };
    Kind kind = Kind::Down;
    bool repeat = false;    // sent by a key held down, not a fresh press
    bool modifier = false;  // Shift, Ctrl, Alt, AltGr or Super by itself
};

// A lone modifier stays out of the options too: the Alt of Alt+Enter would
// otherwise be the key a rebinding takes.
constexpr bool ReachesGame(InputScreen screen, KeyEvent event) {
    if (event.kind == KeyEvent::Kind::Typed) {
        if (screen == InputScreen::Options) return false;
        return !event.repeat || screen == InputScreen::NameEntry;
    }
    if (event.modifier && screen != InputScreen::Play) return false;
    return !event.repeat || screen == InputScreen::Play || screen == InputScreen::Options;
}

// What the platform does itself with a key or a button: never the game's.
// AskToLeave: the first Escape (or Back) in a game or the name entry, which
// asks before the second one leaves.
enum class Shortcut { None, ToggleFullscreen, Pause, AskToLeave };

// What a key or button says to the question before leaving: Escape (or
// Back) again leaves, any other key plays on, and a modifier by itself or
// the full-screen switch says nothing.
enum class LeaveAnswer { None, Leave, PlayOn };

// Where Escape leaves work behind: a game, or a high score not yet stored.
constexpr bool AsksBeforeLeaving(InputScreen screen) {
    return screen == InputScreen::Play || screen == InputScreen::NameEntry;
}

}  // namespace tinsel
