/*
 * Turns key presses on the options screen into new settings. Press either moves the focus, answers
 * a question, goes back a level or hands the key to Change; once Change has set `rebinding`, Press
 * does nothing and Bind takes key names until one is accepted or Escape cancels. Both return the
 * settings by value and leave the caller's untouched, while page, focus, message and flags are
 * altered in the OptionsMenu itself. LineText and PadButtonLines give the words to show and change
 * nothing.
 */
#include "platform/options/options.h"

#include <algorithm>
#include <cstddef>

#include "platform/input/key_hints.h"

namespace tinsel {

namespace {

constexpr int VolumeStep = 10;

std::optional<Action> ActionOf(OptionLine line) {
    switch (line) {
        case OptionLine::KeyLeft: return Action::Left;
        case OptionLine::KeyRight: return Action::Right;
        case OptionLine::KeyTurn: return Action::Turn;
        case OptionLine::KeyDown: return Action::Down;
        case OptionLine::KeyPause: return Action::Pause;
        default: return std::nullopt;
    }
}

// A step down or up lands on the next multiple of ten, so a volume the
// file set to 95 joins the screen's steps.
int Stepped(int volume, bool up) {
    // Up from 95 is (9 + 1) * 10 = 100; down is 94 / 10 * 10 = 90. Taking one off first makes 90
    // go to 80 instead of staying, and the clamp below stops 100 going to 110.
    const int next = up ? (volume / VolumeStep + 1) * VolumeStep
                        : (std::max(volume, 1) - 1) / VolumeStep * VolumeStep;
    return std::clamp(next, 0, 100);
}

Scaling NextScaling(Scaling scaling, bool up) {
    constexpr std::array<Scaling, 3> Order = {Scaling::Auto, Scaling::Sharp, Scaling::Smooth};
    const auto at = std::find(Order.begin(), Order.end(), scaling) - Order.begin();
    const auto count = static_cast<long>(Order.size());
    // Adding count - 1 steps back without a negative remainder: from Auto, (0 + 2) % 3 is Smooth.
    return Order[static_cast<size_t>((at + (up ? 1 : count - 1)) % count)];
}

// Moved steps through the lines in this order, so Up from MusicVolume goes to Defaults.
constexpr std::array MainLines = {
    OptionLine::MusicVolume, OptionLine::EffectVolume, OptionLine::Music,      OptionLine::Sound,
    OptionLine::Fullscreen,  OptionLine::Scaling,      OptionLine::Background, OptionLine::Keys,
    OptionLine::Pad,         OptionLine::Defaults};
constexpr std::array KeyLines = {OptionLine::KeyLeft, OptionLine::KeyRight, OptionLine::KeyTurn,
                                 OptionLine::KeyDown, OptionLine::KeyPause};

// The next line up or down the page, round and round.
OptionLine Moved(const OptionsMenu& menu, bool down) {
    const std::span<const OptionLine> lines = PageLines(menu.page);
    // The pad's page has no lines and would make this zero, a bad divisor below; Press deals with
    // that page before calling.
    const auto count = static_cast<std::ptrdiff_t>(lines.size());
    const std::ptrdiff_t at = std::find(lines.begin(), lines.end(), menu.focus) - lines.begin();
    return lines[static_cast<size_t>((at + (down ? 1 : count - 1)) % count)];
}

// The game switches music and sound in play only; elsewhere the line says so.
void Throw(OptionsMenu& menu, SoundSwitch which) {
    if (!menu.switches.audio) {
        menu.said = "this run has no sound";
    } else if (!menu.switches.switchable) {
        menu.said = "switched in a game, from its pause";
    } else {
        menu.thrown = which;
    }
}

// Left, Right and Enter change a value; Enter alone opens or starts what a
// line without one does.
Settings Change(OptionsMenu& menu, Settings s, OptionKey key) {
    // Enter counts as up, so it steps the scaling forward like Right; the volumes leave it out.
    const bool up = key != OptionKey::Left;
    switch (menu.focus) {
        case OptionLine::MusicVolume:
            if (key != OptionKey::Enter) s.musicVolume = Stepped(s.musicVolume, up);
            break;
        case OptionLine::EffectVolume:
            if (key != OptionKey::Enter) s.effectVolume = Stepped(s.effectVolume, up);
            break;
        case OptionLine::Music: Throw(menu, SoundSwitch::Music); break;
        case OptionLine::Sound: Throw(menu, SoundSwitch::Sound); break;
        case OptionLine::Fullscreen: s.fullscreen = !s.fullscreen; break;
        case OptionLine::Scaling: s.scaling = NextScaling(s.scaling, up); break;
        case OptionLine::Background: s.pauseOnFocusLoss = !s.pauseOnFocusLoss; break;
        case OptionLine::Keys:
            if (key == OptionKey::Enter) {
                menu.page = OptionsPage::Keys;
                menu.focus = OptionLine::KeyLeft;
            }
            break;
        case OptionLine::Pad:
            // The focus stays on Pad, so going back lands on the line that opened the page.
            if (key == OptionKey::Enter) menu.page = OptionsPage::Pad;
            break;
        case OptionLine::Defaults:
            if (key == OptionKey::Enter) {
                menu.askingDefaults = true;
                menu.said = "every setting back? return: yes, esc: no";
            }
            break;
        // The lines of the keys' page: Left and Right do nothing here.
        default:
            if (key == OptionKey::Enter) {
                menu.rebinding = true;
                menu.said = "press the new key, esc: keep it";
            }
            break;
    }
    return s;
}

// Why a key may not be an action's, or nothing when it may.
std::optional<std::string> Refusal(std::string_view name) {
    // The file could not name it, and would read it back as no key.
    if (name.empty()) return "that key has no name";
    if (name == "Return" || name == "Keypad Enter") return "return is kept for choosing";
    if (name == "F11") return "f11 is kept for full screen";
    // Pressed first of Alt+Enter, it would be bound before the switch is seen.
    if (name == "Left Alt" || name == "Right Alt") return "alt is kept for alt+enter";
    // OptionsKeys has two entries, so a match that is not "O" is "F1"; a third would need its own
    // words here.
    if (std::find(OptionsKeys.begin(), OptionsKeys.end(), name) != OptionsKeys.end()) {
        return std::string(name == "O" ? "o" : "f1") + " opens the options";
    }
    return std::nullopt;
}

// One level up: from the keys' page to its line, from the lines out.
void GoBack(OptionsMenu& menu) {
    // The pad's page does not get here, as Press handles its Back itself.
    if (menu.page == OptionsPage::Keys) {
        menu.page = OptionsPage::Lines;
        menu.focus = OptionLine::Keys;
    } else {
        menu.closed = true;
    }
}

}  // namespace

std::span<const OptionLine> PageLines(OptionsPage page) {
    switch (page) {
        case OptionsPage::Lines: return MainLines;
        case OptionsPage::Keys: return KeyLines;
        case OptionsPage::Pad: break;
    }
    return {};
}

// The modes are tested before the key, so one meant for a rebinding, the pad's page or an open
// question can't also move the focus or change a value.
Settings Press(OptionsMenu& menu, const Settings& settings, OptionKey key) {
    if (menu.rebinding) return settings;  // every key is Bind's
    if (menu.page == OptionsPage::Pad) {
        if (key == OptionKey::Back) menu.page = OptionsPage::Lines;
        return settings;
    }
    if (menu.askingDefaults) {
        // Whatever the key, the question ends here; anything but Enter is a no and does nothing
        // else, so Down leaves the focus where it was.
        menu.askingDefaults = false;
        menu.said.clear();
        if (key != OptionKey::Enter) return settings;
        Settings defaults;
        defaults.soundfont = settings.soundfont;  // the file's alone: no line here shows it
        return defaults;
    }
    // Cleared before the key acts, as Change may write a new message.
    menu.said.clear();
    switch (key) {
        case OptionKey::Up:
        case OptionKey::Down: menu.focus = Moved(menu, key == OptionKey::Down); break;
        case OptionKey::Back: GoBack(menu); break;
        default: return Change(menu, settings, key);
    }
    return settings;
}

Settings Bind(OptionsMenu& menu, const Settings& settings, std::string_view keyName) {
    const std::optional<Action> action = ActionOf(menu.focus);
    if (!menu.rebinding || !action) return settings;
    // Tested ahead of Refusal, which would let Escape through as a key to bind.
    if (keyName == "Escape") {
        menu.rebinding = false;
        menu.said.clear();
        return settings;
    }
    // `rebinding` stays set, so the next key pressed is tried in its turn.
    if (const auto refused = Refusal(keyName)) {
        menu.said = *refused + ", press another";
        return settings;
    }
    Settings s = settings;
    const auto mine = static_cast<size_t>(*action);
    const auto other = std::find(s.keys.begin(), s.keys.end(), keyName);
    // The other action gets this one's old key before that is overwritten: with left on A and
    // right on D, binding D to left leaves right on A.
    if (other != s.keys.end()) *other = s.keys[mine];
    s.keys[mine] = std::string(keyName);
    menu.rebinding = false;
    // Pressing the action's own key finds its own slot, so nothing was swapped and the message is
    // empty.
    menu.said = other != s.keys.end() && other - s.keys.begin() != static_cast<long>(mine)
                    ? "swapped with the key that had it"
                    : "";
    return s;
}

// Music and sound show the game's switches, not the settings. With no default below, a compiler
// can warn of a line added to OptionLine but given no words here.
OptionText LineText(OptionLine line, const Settings& s, const SoundSwitches& switches) {
    const auto onOff = [](bool on) { return std::string(on ? "on" : "off"); };
    const auto key = [&](Action action) {
        return ShownKeyName(s.keys[static_cast<size_t>(action)]);
    };
    switch (line) {
        case OptionLine::MusicVolume: return {"music volume", std::to_string(s.musicVolume)};
        case OptionLine::EffectVolume: return {"effects volume", std::to_string(s.effectVolume)};
        case OptionLine::Music: return {"music", onOff(switches.musicOn)};
        case OptionLine::Sound: return {"sound", onOff(switches.soundOn)};
        case OptionLine::Fullscreen: return {"full screen", onOff(s.fullscreen)};
        case OptionLine::Scaling:
            return {"scaling", s.scaling == Scaling::Sharp    ? "sharp"
                               : s.scaling == Scaling::Smooth ? "smooth"
                                                              : "auto"};
        case OptionLine::Background: return {"hold in background", onOff(s.pauseOnFocusLoss)};
        case OptionLine::KeyLeft: return {"left key", key(Action::Left)};
        case OptionLine::KeyRight: return {"right key", key(Action::Right)};
        case OptionLine::KeyTurn: return {"turn key", key(Action::Turn)};
        case OptionLine::KeyDown: return {"down key", key(Action::Down)};
        case OptionLine::KeyPause: return {"pause key", key(Action::Pause)};
        case OptionLine::Keys: return {"keys", ""};
        case OptionLine::Pad: return {"pad buttons", ""};
        case OptionLine::Defaults: return {"defaults", ""};
    }
    return {};
}

// Fixed words read from no binding, so they have to be edited by hand if the pad's buttons change.
std::vector<OptionText> PadButtonLines() {
    return {{"d-pad, stick", "move, up turns"},
            {"a", "turns"},
            {"b", "one row down"},
            {"start", "pauses"},
            {"back", "leaves the game"},
            {"y", "options"}};
}

}  // namespace tinsel
