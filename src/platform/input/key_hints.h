// The words of the key hints at the foot of the intro and the title: one
// line for the keyboard, one for a controller.
#pragma once

#include <string>

namespace tinsel {

// The line of key hints at the foot of the picture, if any.
enum class KeyHints { None, Intro, Title };

// The hints joined into one line; empty for KeyHints::None.
std::string HintLine(KeyHints hints, bool pad);

}  // namespace tinsel
