// The codes of GameState. The bit of value 16 marks the play-screen states.
#pragma once

#include <cstdint>

namespace tinsel {

enum : int32_t {
    gsIntroStart = 3,
    gsTitle = 4,
    gsGameStart = 5,
    gsGameOverStart = 6,
    gsTitleStart = 7,
    gsNameEntry = 8,
    gsScoreCheck = 9,
    gsGameOverScreen = 10,
    gsIntro = 12,
    gsDropping = 16,
    gsMatching = 17,
    gsFalling = 18,
    gsCurtain = 27,
    gsRemoving = 29,
};

constexpr bool IsPlayScreenState(int32_t state) { return (state & 16) != 0; }

}  // namespace tinsel
