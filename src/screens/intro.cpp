// The intro: the sketches sliding under the band, the story scrolling up.
#include "app/game.h"
#include "screens/screen_text.h"
#include "screens/story.h"

namespace tinsel {

namespace {

constexpr int32_t BackdropImage = 1, LeftEndImage = 2, RightEndImage = 3;
constexpr int32_t FirstSketch = 4, LastSketch = 10;
constexpr int32_t BandTop = 10, SketchTop = 20;
constexpr int32_t BandCycle = 1600;  // frames until the first sketch is back at the right
constexpr Rect StoryWindow = {0, 240, 639, 479};
constexpr int32_t StoryLineSpacing = 40;
constexpr int32_t StoryRest = 2435;  // where the greeting comes to a stop

}  // namespace

void Game::Intro() {
    Surface& back = *BackSurface;
    Draw(back, 0, 0, false, Images[BackdropImage]);
    for (int32_t i = FirstSketch; i <= LastSketch; ++i) {
        Draw(back, 400 * i - 960 - 2 * BandScroll, SketchTop, true, Images[i]);
    }
    // The end pieces go over the sketches, which slide in and out under them.
    Draw(back, 0, BandTop, true, Images[LeftEndImage]);
    // Kept: 539, one pixel left of the band's end, as the game always had it.
    Draw(back, 539, BandTop, true, Images[RightEndImage]);

    back.ClipRect = StoryWindow;
    for (int32_t i = 0; i < StoryLineCount; ++i) {
        const std::string_view line = StoryLines[i];
        Print(CentredX(line), ScreenHeight - IntroScroll + StoryLineSpacing * i, line);
    }
    back.ClipRect = WholeScreen;
    Update();

    if (IntroScroll < StoryRest) ++IntroScroll;
    BandScroll = (BandScroll + 1) % BandCycle;
}

}  // namespace tinsel
