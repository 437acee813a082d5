#include "platform/input/key_hints.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

namespace tinsel {

namespace {

// What a key does, on the keyboard and on a controller (empty: that hand has
// no such key). A new hint is one more line of its list; the title's line
// holds one more of a few letters.
struct Hint {
    std::string_view keys, pad;
};

constexpr Hint IntroHints[] = {
    {"press any key", "press any button"},
};

std::string JoinedHints(std::span<const Hint> hints, bool pad) {
    std::string line;
    for (const Hint& hint : hints) {
        const std::string_view words = pad ? hint.pad : hint.keys;
        if (words.empty()) continue;
        if (!line.empty()) line += "  ";
        line += words;
    }
    return line;
}

// The chosen keys' words are made for each line.
std::string TitleLine(const HintKeys& keys, bool pad) {
    const std::string pause = keys.pause.empty() ? "" : keys.pause + " pauses";
    const Hint hints[] = {
        {keys.arrowsMove ? "arrows play" : "your keys play", "d-pad plays"},
        {pause, "start pauses, shows the buttons"},
        {"o options", "y options"},
        {"f11 full screen", ""},
        {"r replays", ""},
        {"esc quits", "back quits"},
    };
    return JoinedHints(hints, pad);
}

}  // namespace

std::string HintLine(KeyHints hints, bool pad, const HintKeys& keys) {
    switch (hints) {
        case KeyHints::Intro: return JoinedHints(IntroHints, pad);
        case KeyHints::Title: return TitleLine(keys, pad);
        case KeyHints::None: break;
    }
    return {};
}

std::string ShownKeyName(std::string_view name) {
    std::string shown(name);
    std::transform(shown.begin(), shown.end(), shown.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return shown;
}

}  // namespace tinsel
