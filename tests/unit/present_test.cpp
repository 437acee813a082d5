// Turning a page into the texture's pixels: where it changed, and converted.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/video.h"

namespace tinsel {
namespace {

Palette TestPalette() {
    Palette palette;
    for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    return palette;
}

TEST(PresentTest, ConvertingOnlyWhereThePageChangedGivesTheWholeConversion) {
    const ColourTable colours = ArgbColours(TestPalette());
    EXPECT_EQ(colours[1], 0xFF01FE00u);

    PagePixels shown{}, page{};
    // A pitch wider than a row, as textures may have.
    constexpr int Pitch = (ScreenWidth + 8) * 4;
    std::vector<uint32_t> texture(static_cast<size_t>(Pitch / 4) * ScreenHeight, 0xDEADBEEF);
    ConvertRect(shown, colours, WholePage, texture.data(), Pitch);

    // Changes at span edges, a lone pixel, the page's last pixel, one column
    // of spans in two bands of rows, and in one band each two changes far
    // apart and two near.
    const auto at = [](int x, int y) { return static_cast<size_t>(y) * ScreenWidth + x; };
    for (size_t i : {at(0, 0), at(15, 0), at(16, 0), at(333, 100), at(639, 479), at(20, 17),
                     at(20, 33), at(0, 160), at(600, 160), at(100, 176), at(150, 176)}) {
        page[i] = static_cast<uint8_t>(i % 251 + 1);
    }
    const PageChanges changes = FindChanges(page, shown);
    EXPECT_EQ(changes.spans, 10);  // pixels 0 and 15 share a span
    EXPECT_EQ(shown, page);
    const std::vector<PageRect> expected = {
        {0, 0, 32, 16},     {16, 16, 16, 32},  {320, 96, 16, 16}, {0, 160, 16, 16},
        {592, 160, 16, 16}, {96, 176, 64, 16}, {624, 464, 16, 16}};
    EXPECT_EQ(std::vector<PageRect>(changes.rects.begin(), changes.rects.begin() + changes.count),
              expected);

    for (const PageRect& r : expected) {
        ConvertRect(page, colours, r, texture.data() + static_cast<size_t>(r.y) * (Pitch / 4) + r.x,
                    Pitch);
    }
    std::vector<uint32_t> whole(texture.size(), 0xDEADBEEF);
    ConvertRect(page, colours, WholePage, whole.data(), Pitch);
    EXPECT_EQ(texture, whole);
    EXPECT_EQ(FindChanges(page, shown).count, 0);
}

// The window's first pixel where it does not show `page`, or -1.
int FirstWrongPixel(SDL_Surface* window, const PagePixels& page, const Palette& palette) {
    const int scale = window->w / ScreenWidth;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const auto* row =
                static_cast<const uint8_t*>(window->pixels) + y * scale * window->pitch;
            Uint8 r = 0, g = 0, b = 0;
            SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x * scale], window->format, &r, &g, &b);
            const Rgb& want = palette[page[y * ScreenWidth + x]];
            if (r != want.r || g != want.g || b != want.b) return y * ScreenWidth + x;
        }
    }
    return -1;
}

// SDL's software renderer on the dummy driver's window, as on an X window:
// after frames of which only the changes were copied, it shows the last page
// whole.
TEST(PresentTest, TheWindowShowsEachPageWholeThoughOnlyItsChangesAreCopied) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlVideo video(false, Scaling::Sharp);
        ASSERT_EQ(video.RendererName(), "software");
        SDL_Surface* window = SDL_GetWindowSurface(video.window());
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->w * ScreenHeight, window->h * ScreenWidth);
        ASSERT_EQ(window->format->BytesPerPixel, 4);
        const Palette palette = TestPalette();
        PagePixels page{};
        // A block that moves, a pixel that blinks far from it, and a row of
        // stripes that shifts sideways, as the title's lines wobble.
        for (int frame = 0; frame < 6; ++frame) {
            for (int y = 0; y < 30; ++y) {
                std::fill_n(page.begin() + (100 + y + 7 * frame) * ScreenWidth + 40 * frame, 50,
                            static_cast<uint8_t>(20 + frame));
            }
            page[479 * ScreenWidth + 639] = static_cast<uint8_t>(frame % 2 * 200);
            for (int x = 0; x < ScreenWidth; ++x)
                page[300 * ScreenWidth + x] = static_cast<uint8_t>((x + frame) % 7);
            video.Present(page, palette);
            ASSERT_EQ(FirstWrongPixel(window, page, palette), -1) << "frame " << frame;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace tinsel
