// The game's fades, its text and the play screen, on the platform's video.
#include "app/game.h"
#include "render/pages.h"
#include "render/play_screen.h"
#include "render/text.h"

namespace tinsel {

void Game::FadeOut(int32_t steps) { tinsel::FadeOut(Render, platform_.video(), steps); }

void Game::FadeIn(int32_t steps) { tinsel::FadeIn(Render, platform_.video(), steps); }

void Game::SetTransparentColors() { tinsel::SetTransparentColors(Render.Images); }

void Game::Print(int32_t x, int32_t y, std::string_view text) { tinsel::Print(Render, x, y, text); }

void Game::DrawDisplay() { tinsel::DrawDisplay(Render, platform_.video()); }

namespace {

// States with no moving part of their own, such as gsMatching and gsFalling, take the default and
// get None.
PlayScreenLayer LayerOf(int32_t state) {
    switch (state) {
        case gsDropping: return PlayScreenLayer::FallingPiece;
        case gsRemoving: return PlayScreenLayer::Removal;
        case gsCurtain: return PlayScreenLayer::Curtain;
        default: return PlayScreenLayer::None;
    }
}

}  // namespace

// PlayScreenStep calls this after the rules have run, so a state set here is acted on in the next
// tick. After RemovalWornAway that tick lets the blocks fall. After CurtainUp the state is 9,
// which lacks the bit of value 16, so StepTimer goes to CheckScore and the play screen is left.
void Game::DrawPlayfield() {
    switch (tinsel::DrawPlayfield(Render, platform_.video(), random, Field, LayerOf(GameState))) {
        case PlayScreenEnd::None: break;
        case PlayScreenEnd::RemovalWornAway: FinishRemoval(); break;
        case PlayScreenEnd::CurtainUp: GameState = gsScoreCheck; break;
    }
}

}  // namespace tinsel
