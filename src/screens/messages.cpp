// The game-over and name-entry screens.
#include "render/pages.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/sway.h"
#include "screens/wobble.h"

namespace tinsel {

namespace {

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
bool GameOver(ScreenState& screens, RenderState& render, Video& video, int32_t score) {
    // The last frame is still drawn and shown.
    const bool last = ++screens.GameOverTicks == GameOverFrames;
    if (last) screens.GameOverTicks = 0;
    AdvanceMessagePhases(screens.GameOverPhases);

    const Sway sway(render, screens.GameOverPhases);
    Draw(*render.BackSurface, 0, 0, false, render.Images[BackdropImage]);
    sway.Draw(70, 55, GameOverBanner, 0, BannerAmplitude);
    const ScreenText scoreLine = ScoreLine(score);
    const SwayingLine lines[] = {
        {"that sucked!!!", 208, 191, 1, 100},
        {"c'mon, you can do better than", 88, 257, 2, 100},
        {scoreLine.View(), CentredX(scoreLine.View()), 323, 3, 100},
        {"Well, better luck next time!", 96, 389, 4, 100},
    };
    DrawLines(sway, lines);
    Update(render, video);
    return last;
}

void GetName(ScreenState& screens, RenderState& render, Video& video, int32_t rank, int32_t score,
             std::string_view name, int32_t level) {
    AdvanceMessagePhases(screens.NameEntryPhases);

    const Sway sway(render, screens.NameEntryPhases);
    Draw(*render.BackSurface, 0, 0, false, render.Images[BackdropImage]);
    sway.Draw(73, 20, HiScoreBanner, 0, BannerAmplitude);
    // The last line is the row the player is about to enter; it sways half
    // as far as the others.
    const ScreenText entry = EntryLine(rank, score, name, level);
    const SwayingLine lines[] = {
        {"well done!!!", 224, 280, 1, 100},
        {"you got a hiscore!", 176, 328, 2, 100},
        {"please enter your name...", 120, 376, 3, 100},
        {entry.View(), CentredX(entry.View()), 424, 4, 50},
    };
    DrawLines(sway, lines);
    Update(render, video);
}

}  // namespace tinsel
