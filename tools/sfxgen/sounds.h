// The game's six sound effects, by sample number, and their levels.
#pragma once

#include <array>

#include "platform/files/data_files.h"
#include "signal.h"

namespace sfx {

// The loudness the songs' renders are levelled to, in LUFS.
constexpr double MusicLoudness = -20.0;

// Each effect's loudest 400 ms against the music, in LU. The click and the
// turn, heard several times a second, sit well under it, so that play sounds
// little louder than the music; the landing, which Down held brings twice a
// second, under it too. The rare ones (removal, level up, game over) are as
// loud as the music: with the landing's rest and one another (a removal at a
// level up, a removal chained) they stand a little over it.
constexpr std::array<double, 6> LevelOverMusic = {
    -5.0,  // 0 the field has come to rest
    -8.0,  // 1 a sideways step or Down
    -1.0,  // 2 shapes found
    -7.0,  // 3 the piece turns
    +0.0,  // 4 level up
    +0.0,  // 5 game over
};

Signal RestTock();      // 0: the field has come to rest
Signal MoveTick();      // 1: a sideways step or the Down key
Signal FoundChime();    // 2: shapes found
Signal TurnJingle();    // 3: the piece turns
Signal LevelFanfare();  // 4: level up
Signal BlockedThud();   // 5: a new piece finds its place taken

// The effect the game plays as `sample`.
Signal MakeSound(tinsel::Sample sample);

}  // namespace sfx
