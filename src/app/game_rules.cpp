// The game's rules on its playfield, with the sounds and the states they lead to.
#include "app/game.h"

namespace tinsel {

// Every taken cell sounds once; the game ends at the first of them.
void Game::ResetBlocks() {
    const int32_t taken = tinsel::ResetBlocks(Field, random);
    if (taken > 0) GameState = gsGameOverStart;
    for (int32_t i = 0; i < taken; ++i) PlaySample(Audio, platform_.mixer(), Sample::Taken);
}

void Game::MoveBlocks(int32_t columnStep, int32_t rowStep) {
    switch (tinsel::MoveBlocks(Field, columnStep, rowStep)) {
        case Move::Stayed: break;
        case Move::Sideways: PlaySample(Audio, platform_.mixer(), Sample::Move); break;
        case Move::Landed: GameState = gsFalling; break;
        case Move::LevelUp:
            GameState = gsFalling;
            PlaySample(Audio, platform_.mixer(), Sample::LevelUp);
            break;
    }
}

void Game::FallBlocks() {
    if (!tinsel::FallBlocks(Field)) GameState = gsMatching;
}

void Game::RemoveBlocks() {
    PlaySample(Audio, platform_.mixer(), Sample::Matching);
    if (tinsel::RemoveBlocks(Field) == 0) {
        GameState = gsDropping;
        ResetBlocks();
    } else {
        PlaySample(Audio, platform_.mixer(), Sample::Found);
        GameState = gsRemoving;
    }
}

void Game::FinishRemoval() {
    tinsel::FinishRemoval(Field);
    GameState = gsFalling;
}

}  // namespace tinsel
