// What is said around the game's screens for a player new to it: the key
// hints on the intro and the title, and a notice at each new level with the
// ornament it brings. It only watches the game after each tick and tells the
// platform; the game's state and pages stay as they are.
#pragma once

#include <cstdint>

#include "app/game.h"
#include "platform/platform.h"

namespace tinsel {

// Ticks of a screen before its hints come: 4 s of the intro, and the title's
// greeting (3 s), so that the hints come in with the high-score roll.
constexpr int32_t IntroTicksBeforeHints = 200;
constexpr int32_t TitleRollFirstTick = 150, TitleRollEndTick = 750;

class Guide {
public:
    void AfterTick(const Game& game, Platform& platform);

private:
    void WatchLevel(const Game& game, Platform& platform);

    KeyHints hints_ = KeyHints::None;
    bool inPlay_ = false;
    int32_t level_ = 0, typeBase_ = 0, typeCount_ = 0;  // as of the last tick in play
};

}  // namespace tinsel
