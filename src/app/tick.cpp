// One tick of the game (StepTimer): the states in their order, and a new game.
#include "app/game.h"
#include "app/game_replay.h"

namespace tinsel {

void Game::StepTimer() {
    ReplayTickBegins(*this);
    if (GameState == gsGameOverStart) {
        Scores.NameBuffer.clear();
        Render.CurtainOffset = 0;
        GameState = gsCurtain;
    }
    if (GameState == gsScoreCheck) CheckScore();
    if (GameState == gsNameEntry) {
        GetName();
        LoopMidi();
    }
    if (GameState == gsGameOverScreen) {
        GameOver();
        LoopMidi();
    }
    if (GameState == gsIntroStart) {
        PlayMidi(0);
        GameState = gsIntro;
    }
    if (GameState == gsIntro) {
        Intro();
        LoopMidi();
    }
    if (GameState == gsTitleStart) {
        PlayMidi(1);
        // Kept: the sway's phases go on from where they were, never reset.
        Screens.TitleTicks = 0;
        GameState = gsTitle;
    }
    if (GameState == gsTitle) {
        DrawPresentation();
        LoopMidi();
    }
    if (GameState == gsGameStart) NewGame();
    if (IsPlayScreenState(GameState)) PlayScreenStep();
    ReplayTickEnds(*this);
}

// Kept: DropTicks and ShrinkStep carry over from the last game, so its
// first drop may come early and a removal left with Escape ends sooner.
void Game::NewGame() {
    PlayMidi(4);
    DrawDisplay();
    Field.DropInterval = StartDropInterval;
    Field.Landed = 0;
    Field.Score = 0;
    Field.TypeBase = 0;
    Field.Level = 1;
    Field.TypeCount = StartTypeCount;
    ResetTypeMap();
    ResetBlocks();
    ResetBlocks();
    GameState = gsDropping;
}

void Game::PlayScreenStep() {
    Animate();
    if (GameState == gsDropping) {
        DropTicks = (DropTicks + 1) % Field.DropInterval;
        if (DropTicks == 0) MoveBlocks(0, 1);
    }
    if (GameState == gsFalling) FallBlocks();
    if (GameState == gsMatching) RemoveBlocks();
    DrawPlayfield();
    LoopMidi();
}

}  // namespace tinsel
