// The words of the key hints at the foot of the intro and the title: one
// line for the keyboard, one for a controller.
#pragma once

#include <string>

#include "platform/platform.h"

namespace tinsel {

// The hints joined into one line; empty for KeyHints::None.
std::string HintLine(KeyHints hints, bool pad);

}  // namespace tinsel
