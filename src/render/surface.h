// An 8-bit page with its clip rectangle, and the drawing operations on it.
#pragma once

#include "platform/platform.h"
#include "render/image.h"

namespace tinsel {

// Left and top inclusive, right and bottom exclusive.
struct Rect {
    int32_t left, top, right, bottom;
    bool operator==(const Rect&) const = default;
};

constexpr Rect WholeScreen = {0, 0, ScreenWidth, ScreenHeight};

struct Surface {
    PagePixels pixels{};
    Rect ClipRect = WholeScreen;

    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * ScreenWidth + x]; }
};

void Erase(Surface& surface, uint8_t index);

// Copies the image with its top-left at (x, y), cut to the clip rectangle.
// With `transparent`, pixels of the image's transparent colour are skipped.
void Draw(Surface& surface, int32_t x, int32_t y, bool transparent, const Image& image);

// Copies the source rectangle of the image to (x, y). Ignores the clip
// rectangle: the caller keeps the result on the surface.
void DrawPart(Surface& surface, int32_t x, int32_t y, bool transparent, const Rect& source,
              const Image& image);

}  // namespace tinsel
