// The main loop: a 20 ms pause with input handled, then a tick, until the end.
#pragma once

#include "app/game.h"

namespace tinsel {

constexpr int TickPauseMilliseconds = 20;

// Returns the program's exit code: 0 after a quit or close, 1 after an error
// inside a tick (shown as an "Application Error").
int RunGame(Platform& platform, Game& game);

}  // namespace tinsel
