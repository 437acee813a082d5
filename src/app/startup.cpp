// The start-up sequence: caption, fade, scores, snow, samples, transparent colours.
#include "app/game.h"

namespace tinsel {

void Game::TinselScreenInitialize(uint32_t seed) {
    FadeOut(1);
    Erase(*FrontSurface, 0);
    Draw(*FrontSurface, 259, 230, false, Images[0]);
    FadeIn(100);
    random.Seed(seed);
    LoadScores();
    for (int i = 0; i < SnowFlakeCount; ++i) {
        SnowX[i] = random.Draw() % 240;
        SnowY[i] = random.Draw() % 432;
    }
    if (AudioAvailable == 1) LoadSamples();
    SetTransparentColors();
    platform_.SetNoticeFont(NoticeFont());
    StepEnabled = true;
}

}  // namespace tinsel
