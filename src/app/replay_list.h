// The title's list of the high scores that have a replay, opened with a key
// the title's hints name; the real game only, so the simulator's runs keep
// every key of the title as the game's.
#pragma once

#include <array>
#include <string_view>

#include "app/game.h"
#include "app/replay_view.h"

namespace tinsel {

// The title's hints, one a line, shown low on the left while it is up.
constexpr char ReplayListKey = 'R';
constexpr std::array<std::string_view, 1> TitleHints = {
    "r watches the high scores again",
};

// The game's own loop with the title's hints and its list of replays around it.
int RunGameWithReplays(ReplayPlatform& platform, Game& game, bool logStates);

}  // namespace tinsel
