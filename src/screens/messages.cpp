// The game-over and name-entry screens.
#include "app/game.h"
#include "screens/screen_text.h"
#include "screens/sway.h"
#include "screens/wobble.h"

namespace tinsel {

namespace {

constexpr int32_t BackdropImage = 11, HiScoreBanner = 20, GameOverBanner = 21;
constexpr int32_t BannerAmplitude = 25;
constexpr int32_t GameOverFrames = 250;  // the screen leaves by itself after 5 s

struct SwayingLine {
    std::string_view text;
    int32_t x, y, element, amplitude;
};

void DrawLines(const Sway& sway, std::span<const SwayingLine> lines) {
    for (const SwayingLine& line : lines) {
        sway.Print(line.x, line.y, line.text, line.element, line.amplitude);
    }
}

}  // namespace

// Every item on these screens is centred and swings about the centre line.
// Kept: at the sway's extremes the longest lines run off the screen, cut.
void Game::GameOver() {
    // The last frame is still drawn and shown.
    if (++GameOverTicks == GameOverFrames) {
        GameOverTicks = 0;
        GameState = gsTitleStart;
    }
    AdvanceMessagePhases(GameOverPhases);

    const Sway sway(*this, GameOverPhases);
    Draw(*BackSurface, 0, 0, false, Images[BackdropImage]);
    sway.Draw(70, 55, GameOverBanner, 0, BannerAmplitude);
    const ScreenText score = ScoreLine(Score);
    const SwayingLine lines[] = {
        {"that sucked!!!", 208, 191, 1, 100},
        {"c'mon, you can do better than", 88, 257, 2, 100},
        {score.View(), CentredX(score.View()), 323, 3, 100},
        {"Well, better luck next time!", 96, 389, 4, 100},
    };
    DrawLines(sway, lines);
    Update();
}

void Game::GetName() {
    AdvanceMessagePhases(NameEntryPhases);

    const Sway sway(*this, NameEntryPhases);
    Draw(*BackSurface, 0, 0, false, Images[BackdropImage]);
    sway.Draw(73, 20, HiScoreBanner, 0, BannerAmplitude);
    // The last line is the row the player is about to enter; it sways half
    // as far as the others.
    const ScreenText entry = EntryLine(HiScoreRank, Score, NameBuffer, Level);
    const SwayingLine lines[] = {
        {"well done!!!", 224, 280, 1, 100},
        {"you got a hiscore!", 176, 328, 2, 100},
        {"please enter your name...", 120, 376, 3, 100},
        {entry.View(), CentredX(entry.View()), 424, 4, 50},
    };
    DrawLines(sway, lines);
    Update();
}

}  // namespace tinsel
