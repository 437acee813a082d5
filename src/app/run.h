// The main loop: a 20 ms pause with input handled, then a tick, until the end.
#pragma once

#include <functional>

#include "app/game.h"

namespace tinsel {

constexpr int TickPauseMilliseconds = 20;

// Returns the program's exit code: 0 after a quit or close, 1 after an error
// inside a tick (shown as an "Application Error"). With `logStates`, every
// change of GameState is said after its tick as "tinsel: state N", so that a
// measuring script knows which screen it measures.
// `keys`, when given, is handed the input instead of the game, and
// `beforeTick` runs before each tick: what the real game lays around it.
int RunGame(Platform& platform, Game& game, bool logStates = false, InputSink* keys = nullptr,
            const std::function<void()>& beforeTick = {});

}  // namespace tinsel
