// The start-up sequence: caption, fade, scores, snow, samples, transparent colours.
#include "app/game.h"
#include "render/pages.h"
#include "render/surface.h"
#include "render/text.h"

namespace tinsel {

void Game::TinselScreenInitialize(uint32_t seed) {
    FadeOut(Render, platform_.video(), 1);
    Erase(*Render.FrontSurface, 0);
    Draw(*Render.FrontSurface, 259, 230, false, Render.Images[CaptionImage]);
    FadeIn(Render, platform_.video(), 100);
    random.Seed(seed);
    LoadScores();
    // Flakes start inside the 240 by 432 playfield. Each takes two draws from the game's own
    // generator, so a different SnowFlakeCount shifts every later draw of the same seed.
    for (int i = 0; i < SnowFlakeCount; ++i) {
        Render.SnowX[i] = random.Draw() % 240;
        Render.SnowY[i] = random.Draw() % 432;
    }
    if (Audio.AudioAvailable == 1) LoadSamples(Audio, platform_.mixer(), dataFolder_);
    SetTransparentColors(Render.Images);
    platform_.SetNoticeFont(tinsel::NoticeFont(Render));
    // RunGame skips the tick while this is false, so it comes last.
    StepEnabled = true;
}

}  // namespace tinsel
