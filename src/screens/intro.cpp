// The intro: the sketches sliding under the band, the story scrolling up.
#include "render/pages.h"
#include "render/text.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/story.h"

namespace tinsel {

namespace {

constexpr int32_t BandTop = 10, SketchTop = 20;
constexpr int32_t BandCycle = 1600;  // frames until the first sketch is back at the right
constexpr Rect StoryWindow = {0, 240, 639, 479};
constexpr int32_t StoryLineSpacing = 40;
constexpr int32_t StoryRest = 2435;  // where the greeting comes to a stop

}  // namespace

void Intro(ScreenState& screens, RenderState& render, Video& video) {
    Surface& back = *render.BackSurface;
    Draw(back, 0, 0, false, render.Images[IntroBackdropImage]);
    for (int32_t i = FirstSketchImage; i <= LastSketchImage; ++i) {
        Draw(back, 400 * i - 960 - 2 * screens.BandScroll, SketchTop, true, render.Images[i]);
    }
    // The end pieces go over the sketches, which slide in and out under them.
    Draw(back, 0, BandTop, true, render.Images[IntroLeftEndImage]);
    // Kept: 539, one pixel left of the band's end, as the game always had it.
    Draw(back, 539, BandTop, true, render.Images[IntroRightEndImage]);

    back.ClipRect = StoryWindow;
    for (int32_t i = 0; i < StoryLineCount; ++i) {
        const std::string_view line = StoryLines[i];
        Print(render, CentredX(line), ScreenHeight - screens.IntroScroll + StoryLineSpacing * i,
              line);
    }
    back.ClipRect = WholeScreen;
    Update(render, video);

    if (screens.IntroScroll < StoryRest) ++screens.IntroScroll;
    screens.BandScroll = (screens.BandScroll + 1) % BandCycle;
}

}  // namespace tinsel
