// The title's list of the high scores that have a replay, opened with a key
// the title's hints name (platform/input/key_hints.cpp); the real game only, so the
// simulator's runs keep every key of the title as the game's.
#pragma once

#include "app/game.h"
#include "app/replay_view.h"

namespace tinsel {

// The key on the title that opens the list; the title's hints name it.
constexpr char ReplayListKey = 'R';

// The game's own loop with the title's list of replays around it.
int RunGameWithReplays(ReplayPlatform& platform, Game& game, bool logStates);

}  // namespace tinsel
