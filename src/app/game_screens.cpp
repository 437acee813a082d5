// The game's attract and message screens, drawn from its state.
#include "app/game.h"
#include "screens/screens.h"

namespace tinsel {

void Game::Intro() { tinsel::Intro(Screens, Render, platform_.video()); }

void Game::DrawPresentation() {
    tinsel::DrawPresentation(Screens, Render, platform_.video(), Scores.HiScoreTable);
}

void Game::GameOver() {
    if (tinsel::GameOver(Screens, Render, platform_.video(), Field.Score)) GameState = gsTitleStart;
}

void Game::GetName() {
    tinsel::GetName(Screens, Render, platform_.video(), Scores.HiScoreRank, Field.Score,
                    Scores.NameBuffer, Field.Level);
}

}  // namespace tinsel
