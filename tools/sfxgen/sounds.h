// The game's six sound effects, by sample number.
#pragma once

#include "platform/data_files.h"
#include "signal.h"

namespace sfx {

Signal RestTock();      // 0: the field has come to rest
Signal MoveTick();      // 1: a sideways step or the Down key
Signal FoundChime();    // 2: shapes found
Signal TurnJingle();    // 3: the piece turns
Signal LevelFanfare();  // 4: level up
Signal BlockedThud();   // 5: a new piece finds its place taken

// The effect the game plays as `sample`.
Signal MakeSound(tinsel::Sample sample);

}  // namespace sfx
