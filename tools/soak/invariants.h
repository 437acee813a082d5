// What must hold of the game after every tick, whatever keys were pressed.
#pragma once

#include <optional>
#include <string>

#include "app/game.h"

namespace tinsel::soak {

// The first broken invariant, described, or nothing when all hold.
std::optional<std::string> BrokenInvariant(const Game& game);

}  // namespace tinsel::soak
