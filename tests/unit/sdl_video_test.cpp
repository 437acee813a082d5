// The SDL side of the picture: what the window shows, and the host's sleep
// that paces it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/sdl/host.h"
#include "platform/sdl/video.h"

namespace tinsel {
namespace {

using std::chrono::nanoseconds;
using std::chrono::steady_clock;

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

// SDL's software renderer on the dummy driver's window, as on an X window, at
// the picture's own size and at twice it: after frames of which only the
// changes were converted and copied, and a new palette among them, it shows
// the last page whole.
TEST(PresentTest, TheWindowShowsEachPageWholeThoughOnlyItsChangesAreCopied) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (const int scale : {1, 2}) {
        SdlVideo video(false, Scaling::Sharp);
        ASSERT_EQ(video.RendererName(), "software");
        SDL_SetWindowSize(video.window(), ScreenWidth * scale, ScreenHeight * scale);
        video.FitPicture();
        Palette palette;
        for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(255 - i), uint8_t(i / 3), uint8_t(i)};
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
            if (frame == 3) std::swap(palette[0], palette[21]);
            video.Present(page, palette);
            SDL_Surface* window = SDL_GetWindowSurface(video.window());
            ASSERT_NE(window, nullptr);
            ASSERT_EQ(window->w, ScreenWidth * scale);
            ASSERT_EQ(window->format->BytesPerPixel, 4);
            ASSERT_EQ(FirstWrongPixel(window, page, palette), -1)
                << "scale " << scale << ", frame " << frame;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// Pixels the window lost (an expose) stay lost while the page stands still,
// as only changes are drawn, until a whole redraw is asked for.
TEST(PresentTest, AWholeRedrawAskedForRepaintsLostPixels) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlVideo video(false, Scaling::Sharp);
        Palette palette;
        for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(i), uint8_t(255 - i)};
        PagePixels page{};
        for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(i % 251);
        video.Present(page, palette);
        SDL_Surface* window = SDL_GetWindowSurface(video.window());
        ASSERT_NE(window, nullptr);
        SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 1, 2, 3));
        video.Present(page, palette);
        EXPECT_NE(FirstWrongPixel(window, page, palette), -1);
        video.RedrawWholeNextPresent();
        video.Present(page, palette);
        EXPECT_EQ(FirstWrongPixel(window, page, palette), -1);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// The sound and the controllers open after the first picture, once.
TEST(PresentTest, WhatWaitsForTheFirstPictureRunsOnceAfterIt) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlVideo video(false, Scaling::Sharp);
        int runs = 0;
        video.AfterFirstPresent([&runs] { ++runs; });
        video.Redraw();  // nothing shown yet: not the first picture
        EXPECT_EQ(runs, 0);
        const PagePixels page{};
        const Palette palette{};
        for (int frame = 0; frame < 3; ++frame) video.Present(page, palette);
        EXPECT_EQ(runs, 1);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

TEST(SleepUntil, NeverWakesEarly) {
    for (const auto ahead : {nanoseconds(-1'000'000), nanoseconds(0), nanoseconds(50'000),
                             nanoseconds(300'000), nanoseconds(3'000'000)}) {
        const SteadyTime deadline = steady_clock::now() + ahead;
        SleepUntil(deadline);
        EXPECT_GE(steady_clock::now(), deadline) << ahead.count();
    }
}

}  // namespace
}  // namespace tinsel
