// A replay of the tests' own, every field of it set, for the replay tests.
#pragma once

#include <string>

#include "app/game_replay.h"
#include "replay/replay.h"

namespace tinsel {

// A replay with a value of its own in every field.
inline Replay Sample() {
    Replay replay;
    // A replay is parsed against the version that reads it, so the sample carries the current one.
    replay.version = std::string(ReplayVersion());
    replay.complete = false;
    replay.end = ReplayEnd::Left;
    replay.startTick = 812;
    replay.ticks = 3456;
    replay.score = 12500;
    replay.level = 7;
    ReplayStart& s = replay.start;
    // Above 2147483647, so it does not fit a signed 32-bit number; the draws below need more than
    // 32 bits.
    s.seed = 4000000000u;
    s.draws = 123456789012ULL;
    s.dropTicks = 5;
    s.shrinkStep = 4;
    s.curtainOffset = 54;
    s.titleTicks = 99;
    s.gameOverTicks = 250;
    s.introScroll = -3;
    s.bandScroll = 17;
    s.hiScoreRank = 26;
    s.nameLength = 3;
    s.name = {'h', ' ', '!'};
    s.soundOn = 0;
    s.musicOn = 1;
    s.wantedSong = 4;
    s.playingSong = 1;
    // The remainders keep each flake within 240 columns and 432 rows.
    for (int i = 0; i < ReplayFlakes; ++i) {
        s.snowX[i] = (i * 7) % 240;
        s.snowY[i] = (i * 13) % 432;
    }
    for (int i = 0; i < ReplayCells; ++i) {
        s.frameMap[i] = i % 9;
        s.removeMap[i] = i % 5 == 0 ? 1 : 0;
    }
    // Thirds have no exact decimal form, so these phases show whether a written replay keeps every
    // digit.
    for (int i = 0; i < ReplayTitlePhases; ++i) s.titlePhases[i] = 0.1 * i + 1.0 / 3;
    s.gameOverPhases = {0.01, 6.27, 1e-9, 3.14159, 2};
    s.nameEntryPhases = {6.28, 0, 0.5, 1.25, 5.999999999};
    // Events stand in order of tick. Two share tick 2, and the last falls on the final tick, 3456.
    replay.events = {{2, 37, ReplayEventKind::Down},
                     {2, 27, ReplayEventKind::Press},
                     {40, 40, ReplayEventKind::Down},
                     {3456, 115, ReplayEventKind::Press}};
    return replay;
}

}  // namespace tinsel
