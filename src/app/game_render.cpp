// The play screen's frame and the states its end leads to.
#include "app/game.h"
#include "render/play_screen.h"

namespace tinsel {

namespace {

PlayScreenLayer LayerOf(int32_t state) {
    switch (state) {
        case gsDropping: return PlayScreenLayer::FallingPiece;
        case gsRemoving: return PlayScreenLayer::Removal;
        case gsCurtain: return PlayScreenLayer::Curtain;
        default: return PlayScreenLayer::None;
    }
}

}  // namespace

// Lets the frame just drawn move the game on: a worn-away removal goes through FinishRemoval to
// gsFalling, a raised curtain to gsScoreCheck. That state lacks the bit of 16, so ReplayTickEnds
// then closes the recording as ReplayEnd::Curtain.
void Game::DrawPlayfield() {
    switch (tinsel::DrawPlayfield(Render, platform_.video(), random, Field, LayerOf(GameState))) {
        case PlayScreenEnd::None: break;
        case PlayScreenEnd::RemovalWornAway: FinishRemoval(); break;
        case PlayScreenEnd::CurtainUp: GameState = gsScoreCheck; break;
    }
}

}  // namespace tinsel
