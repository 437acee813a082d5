// The game's replays: recording the game in play, keeping its replay with its
// entry, and starting a game again from a replay.
#pragma once

#include <string_view>

#include "app/game.h"
#include "replay/replay.h"

namespace tinsel {

// This game's version, which every replay names.
std::string_view ReplayVersion();

// Around each tick: a game that starts is recorded from its first tick, and
// its recording ends with the tick that leaves the play screen.
void ReplayTickBegins(Game& game);
void ReplayTickEnds(Game& game);

// Saves the finished game's replay as that of `entry`, just stored, and lets
// the replays of entries that left the table go. A failure is said; the
// table stays saved.
void KeepReplay(Game& game, const HiScoreEntry& entry);

// What the game carries into a new game, taken and put back.
void TakeReplayStart(const Game& game, ReplayStart& start);
void PutReplayStart(Game& game, const ReplayStart& start);

// Puts the game where the replay's game started: its next tick starts that
// game. `withItsSound`: the audio switches as they were recorded (the
// simulator's proof), else the player's own stay.
void StartReplay(Game& game, const Replay& replay, bool withItsSound);

}  // namespace tinsel
