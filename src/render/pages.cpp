/*
 * Shows pages and palettes, each time after waiting for the vertical blank. Update swaps the two
 * page pointers and moves no pixels, while the fades present the same front page again under a
 * changing ScreenPalette.
 */
#include "render/pages.h"

#include <utility>

#include "catalogue/image_catalogue.h"

namespace tinsel {

namespace {

// `n` must not be 0. A component of 200 at 3/4 becomes 150. Scaling starts from the library
// palette each time, so rounding does not build up over a fade.
Palette Scaled(const Palette& palette, int32_t k, int32_t n) {
    Palette scaled;
    for (size_t i = 0; i < palette.size(); ++i) {
        scaled[i] = {static_cast<uint8_t>(palette[i].r * k / n),
                     static_cast<uint8_t>(palette[i].g * k / n),
                     static_cast<uint8_t>(palette[i].b * k / n)};
    }
    return scaled;
}

// One step of a fade: the library palette at k/n, shown after the blank.
void ShowScaledPalette(RenderState& render, Video& video, int32_t k, int32_t n) {
    const Palette next = Scaled(render.LibraryPalette, k, n);
    video.WaitForVerticalBlank();
    render.ScreenPalette = next;
    video.Present(render.FrontSurface->pixels, render.ScreenPalette);
}

}  // namespace

void Update(RenderState& render, Video& video) {
    video.WaitForVerticalBlank();
    std::swap(render.BackSurface, render.FrontSurface);
    video.Present(render.FrontSurface->pixels, render.ScreenPalette);
}

// Both ends are shown: 4 steps give 4/4, 3/4, 2/4, 1/4 and 0/4, five blanks in all.
void FadeOut(RenderState& render, Video& video, int32_t steps) {
    for (int32_t k = steps; k >= 0; --k) ShowScaledPalette(render, video, k, steps);
}

void FadeIn(RenderState& render, Video& video, int32_t steps) {
    for (int32_t k = 0; k <= steps; ++k) ShowScaledPalette(render, video, k, steps);
}

void SetTransparentColors(ImageSet& images) {
    for (int32_t i = 0; i < ImageCount; ++i) images[i].transparentColor = TransparentColor(i);
}

}  // namespace tinsel
