// The game-over screen's frame and the title its end leads to.
#include "app/game.h"
#include "screens/screens.h"

namespace tinsel {

void Game::GameOver() {
    if (tinsel::GameOver(Screens, Render, platform_.video(), Field.Score)) GameState = gsTitleStart;
}

}  // namespace tinsel
