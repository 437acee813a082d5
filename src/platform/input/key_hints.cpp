#include "platform/input/key_hints.h"

#include <span>
#include <string_view>

namespace tinsel {

namespace {

// What a key does, on the keyboard and on a controller (empty: the pad has
// no such button). A new hint is one more line here; the title's line holds
// one more of a few letters.
struct Hint {
    std::string_view keys, pad;
};

constexpr Hint TitleHints[] = {
    {"arrows play", "d-pad plays"},
    {"p pauses", "start pauses, shows the buttons"},
    {"o options", "y options"},
    {"f11 full screen", ""},
    {"r replays", ""},
    {"esc quits", "back quits"},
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

}  // namespace

std::string HintLine(KeyHints hints, bool pad) {
    switch (hints) {
        case KeyHints::Intro: return JoinedHints(IntroHints, pad);
        case KeyHints::Title: return JoinedHints(TitleHints, pad);
        case KeyHints::None: break;
    }
    return {};
}

}  // namespace tinsel
