#include "platform/key_hints.h"

#include <array>
#include <span>
#include <string_view>

namespace tinsel {

namespace {

// What a key does, on the keyboard and on a controller (empty: the pad has
// no such button). A new hint is one more line here.
struct Hint {
    std::string_view keys, pad;
};

constexpr std::array<Hint, 4> TitleHints = {{
    {"arrows play", "d-pad plays"},
    {"p pauses and lists the keys", "start pauses and lists the buttons"},
    {"f11 full screen", ""},
    {"esc quits", "back quits"},
}};

constexpr std::array<Hint, 1> IntroHints = {{
    {"press any key", "press any button"},
}};

std::string JoinedHints(std::span<const Hint> hints, bool pad) {
    std::string line;
    for (const Hint& hint : hints) {
        const std::string_view words = pad ? hint.pad : hint.keys;
        if (words.empty()) continue;
        if (!line.empty()) line += "   ";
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
