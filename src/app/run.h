// The main loop: a 20 ms pause with input handled, then a tick, until the end.
#pragma once

#include "app/game.h"

namespace tinsel {

constexpr int TickPauseMilliseconds = 20;

// Returns the program's exit code: 0 after a quit or close, 1 after an error
// inside a tick (shown as an "Application Error"). With `logStates`, every
// change of GameState is said after its tick as "tinsel: state N", so that a
// measuring script knows which screen it measures.
int RunGame(Platform& platform, Game& game, bool logStates = false);

}  // namespace tinsel
