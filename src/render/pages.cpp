// The two pages and the palette: flip, fades, the transparent colours.
#include <utility>

#include "app/game.h"

namespace tinsel {

namespace {

// The images drawn over others with the green key; all the rest use index 17.
constexpr int32_t GreenKeyed[] = {12, 20, 21, 19, 2, 3};
constexpr uint8_t BlackKey = 17, GreenKey = 250;

Palette Scaled(const Palette& palette, int32_t k, int32_t n) {
    Palette scaled;
    for (size_t i = 0; i < palette.size(); ++i) {
        scaled[i] = {static_cast<uint8_t>(palette[i].r * k / n),
                     static_cast<uint8_t>(palette[i].g * k / n),
                     static_cast<uint8_t>(palette[i].b * k / n)};
    }
    return scaled;
}

}  // namespace

void Game::Flip() {
    std::swap(BackSurface, FrontSurface);
    platform_.video().Present(FrontSurface->pixels, ScreenPalette);
}

void Game::Update() {
    platform_.video().WaitForVerticalBlank();
    Flip();
}

void Game::FadeOut(int32_t steps) {
    for (int32_t k = steps; k >= 0; --k) {
        const Palette next = Scaled(LibraryPalette, k, steps);
        platform_.video().WaitForVerticalBlank();
        ScreenPalette = next;
        platform_.video().Present(FrontSurface->pixels, ScreenPalette);
    }
}

void Game::FadeIn(int32_t steps) {
    for (int32_t k = 0; k <= steps; ++k) {
        const Palette next = Scaled(LibraryPalette, k, steps);
        platform_.video().WaitForVerticalBlank();
        ScreenPalette = next;
        platform_.video().Present(FrontSurface->pixels, ScreenPalette);
    }
}

void Game::SetTransparentColors() {
    for (Image& image : Images) image.transparentColor = BlackKey;
    for (int32_t i : GreenKeyed) Images[i].transparentColor = GreenKey;
    for (int32_t i = 4; i <= 10; ++i) Images[i].transparentColor = GreenKey;
    for (int32_t i = 22; i <= 68; ++i) Images[i].transparentColor = GreenKey;
}

}  // namespace tinsel
