// The rules' tests start in play, on a game that needs neither the pictures
// nor the data files.
#pragma once

#include "headless_game.h"

namespace tinsel {

class RulesTest : public HeadlessGameTest {
protected:
    void SetUp() override { game = GameInPlay(platform); }
};

}  // namespace tinsel
