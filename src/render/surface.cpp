/*
 * Copies image pixels onto a page, row by row. Draw trims the target to the clip rectangle and
 * moves the source by the same amount, while DrawPart takes its rectangle as given. Both end in
 * CopyBlock, which checks no bounds and relies on them to pass a rectangle that is not empty.
 */
#include "render/surface.h"

#include <algorithm>

namespace tinsel {

namespace {

// Copies `width` pixels of one row, skipping the key when there is one.
void CopyRow(uint8_t* __restrict to, const uint8_t* __restrict from, int32_t width,
             bool transparent, uint8_t key) {
    if (!transparent) {
        std::copy_n(from, width, to);
        return;
    }
    // Written as a select rather than a skipped store, so it vectorises.
    for (int32_t i = 0; i < width; ++i) to[i] = from[i] != key ? from[i] : to[i];
}

// `x` and `y` say where the source's top-left corner lands. The page's rows are ScreenWidth apart,
// the image's its own width.
void CopyBlock(Surface& surface, int32_t x, int32_t y, bool transparent, const Rect& source,
               const Image& image) {
    const int32_t width = source.right - source.left;
    for (int32_t row = source.top; row < source.bottom; ++row) {
        uint8_t* to = &surface.pixels[static_cast<size_t>(y + row - source.top) * ScreenWidth + x];
        const uint8_t* from = &image.pixels[static_cast<size_t>(row) * image.width + source.left];
        CopyRow(to, from, width, transparent, image.transparentColor);
    }
}

}  // namespace

void Erase(Surface& surface, uint8_t index) { surface.pixels.fill(index); }

void Draw(Surface& surface, int32_t x, int32_t y, bool transparent, const Image& image) {
    const Rect& clip = surface.ClipRect;
    const int32_t left = std::max(x, clip.left);
    const int32_t top = std::max(y, clip.top);
    const int32_t right = std::min(x + image.width, clip.right);
    const int32_t bottom = std::min(y + image.height, clip.bottom);
    if (left >= right || top >= bottom) return;
    // An image at x = -5 under a clip starting at 0 is drawn from page column 0 and image column 0
    // - (-5) = 5.
    CopyBlock(surface, left, top, transparent, {left - x, top - y, right - x, bottom - y}, image);
}

void DrawPart(Surface& surface, int32_t x, int32_t y, bool transparent, const Rect& source,
              const Image& image) {
    // A 24-pixel cell worn by 12 from each side comes as {12, 12, 12, 12}, with nothing left to
    // copy.
    if (source.left >= source.right || source.top >= source.bottom) return;
    CopyBlock(surface, x, y, transparent, source, image);
}

}  // namespace tinsel
