// The words of the key hints at the foot of the intro and the title: one
// line for the keyboard, one for a controller.
#pragma once

#include <string>
#include <string_view>

namespace tinsel {

// The line of key hints at the foot of the picture, if any.
enum class KeyHints { None, Intro, Title };

// The player's keys as the hints name them.
struct HintKeys {
    bool arrowsMove = true;
    std::string pause = "p";  // empty: the hint is left out
};

// The hints joined into one line; empty for KeyHints::None.
std::string HintLine(KeyHints hints, bool pad, const HintKeys& keys = {});

// A key's SDL name as the game's lower-case font shows it.
std::string ShownKeyName(std::string_view name);

}  // namespace tinsel
