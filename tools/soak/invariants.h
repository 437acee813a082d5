// What must hold of the game after every tick, whatever keys were pressed.
#pragma once

#include <optional>
#include <string>

#include "app/game.h"

namespace tinsel::soak {

// The first broken invariant, described, or nothing when all hold.
std::optional<std::string> BrokenInvariant(const Game& game);

// The state, the counters, the falling piece and the field as text, top row
// first ('.' empty, '1'..'8' a block), for the report of a broken game.
std::string GameText(const Game& game);

}  // namespace tinsel::soak
