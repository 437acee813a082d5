// The options screen as data: the page and the line in focus, a rebinding or
// a question under way, and what each key does to the settings. SDL-free;
// the SDL side draws the lines, applies and saves what comes back, and
// throws the game's switches the menu asks for.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_sink.h"
#include "platform/settings/settings.h"

namespace tinsel {

enum class OptionLine {
    MusicVolume,
    EffectVolume,
    Music,
    Sound,
    Fullscreen,
    Scaling,
    Background,
    Keys,
    Pad,
    Defaults,
    // The keys' page.
    KeyLeft,
    KeyRight,
    KeyTurn,
    KeyDown,
    KeyPause
};

// The keys of the screen itself, from the keyboard or the pad.
enum class OptionKey { Up, Down, Left, Right, Enter, Back };

// The keys that open the options: never bound to an action.
constexpr std::array<std::string_view, 2> OptionsKeys = {"O", "F1"};

enum class OptionsPage { Lines, Keys, Pad };

// A page's lines, top to bottom; the pad's page has none to choose.
std::span<const OptionLine> PageLines(OptionsPage page);

// The game's switch a line throws: "m" or "s".
enum class SoundSwitch { Music, Sound };

struct OptionsMenu {
    OptionsPage page = OptionsPage::Lines;
    OptionLine focus = OptionLine::MusicVolume;
    bool rebinding = false;  // the next key pressed is the focused action's
    bool askingDefaults = false;
    bool closed = false;
    std::string said;        // a short line under the lines: why a key was refused, a question
    SoundSwitches switches;  // the game's, as the SDL side last heard them
    std::optional<SoundSwitch> thrown;  // for the SDL side to throw, and clear
};

// What `key` does on the menu as it stands: the settings after it.
Settings Press(OptionsMenu& menu, const Settings& settings, OptionKey key);

// While rebinding: binds the key of this name (SDL's) to the focused action,
// swapping with an action that had it; Escape cancels, and a key the game
// or the screen keeps is refused with the reason in `said`.
Settings Bind(OptionsMenu& menu, const Settings& settings, std::string_view keyName);

// A line as shown: its words and its value, the value empty for a line
// that opens something.
struct OptionText {
    std::string label, value;
};
OptionText LineText(OptionLine line, const Settings& settings, const SoundSwitches& switches);

// What the pad's buttons do, a line each, for the pad's page.
std::vector<OptionText> PadButtonLines();

}  // namespace tinsel
