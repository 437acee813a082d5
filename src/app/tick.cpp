// One tick of the game (StepTimer): the states in their order, and a new game.
#include "app/game.h"
#include "app/game_replay.h"
#include "render/play_screen.h"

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
        GetName(Screens, Render, platform_.video(), Scores.HiScoreRank, Field.Score,
                Scores.NameBuffer, Field.Level);
        LoopMidi(Audio, platform_.music(), dataFolder_);
    }
    if (GameState == gsGameOverScreen) {
        GameOver();
        LoopMidi(Audio, platform_.music(), dataFolder_);
    }
    if (GameState == gsIntroStart) {
        PlayMidi(Audio, platform_.music(), dataFolder_, Song::Intro);
        GameState = gsIntro;
    }
    if (GameState == gsIntro) {
        Intro(Screens, Render, platform_.video());
        LoopMidi(Audio, platform_.music(), dataFolder_);
    }
    if (GameState == gsTitleStart) {
        PlayMidi(Audio, platform_.music(), dataFolder_, Song::Title);
        // Kept: the sway's phases go on from where they were, never reset.
        Screens.TitleTicks = 0;
        GameState = gsTitle;
    }
    if (GameState == gsTitle) {
        DrawPresentation(Screens, Render, platform_.video(), Scores.HiScoreTable);
        LoopMidi(Audio, platform_.music(), dataFolder_);
    }
    if (GameState == gsGameStart) NewGame();
    if (IsPlayScreenState(GameState)) PlayScreenStep();
    ReplayTickEnds(*this);
}

// Kept: DropTicks and ShrinkStep carry over from the last game, so its
// first drop may come early and a removal left with Escape ends sooner.
void Game::NewGame() {
    PlayMidi(Audio, platform_.music(), dataFolder_, Song::Game);
    DrawDisplay(Render, platform_.video());
    Field.DropInterval = StartDropInterval;
    Field.Landed = 0;
    Field.Score = 0;
    Field.TypeBase = 0;
    Field.Level = 1;
    Field.TypeCount = StartTypeCount;
    ResetTypeMap(Field);
    ResetBlocks();
    ResetBlocks();
    GameState = gsDropping;
}

void Game::PlayScreenStep() {
    Animate(Field);
    if (GameState == gsDropping) {
        DropTicks = (DropTicks + 1) % Field.DropInterval;
        if (DropTicks == 0) MoveBlocks(0, 1);
    }
    if (GameState == gsFalling) FallBlocks();
    if (GameState == gsMatching) RemoveBlocks();
    DrawPlayfield();
    LoopMidi(Audio, platform_.music(), dataFolder_);
}

}  // namespace tinsel
