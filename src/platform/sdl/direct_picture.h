// Pictures the page is converted into by us, span by span, and shown by the
// rectangles that changed: the window's own pixels, or the display server's
// copy of the page that the server scales onto the window.
#pragma once

#include <array>

#include "platform/page_conversion.h"

namespace tinsel {

// The picture centred on a window at a whole-number scale, and the four
// borders around it, black: rectangles of the window's pixels.
struct WindowLayout {
    int scale = 1;
    PageRect picture;
    std::array<PageRect, 4> borders;
};

inline WindowLayout CentredLayout(int windowWidth, int windowHeight, int scale) {
    const int width = ScreenWidth * scale, height = ScreenHeight * scale;
    const int x = (windowWidth - width) / 2, y = (windowHeight - height) / 2;
    return {scale,
            {x, y, width, height},
            {{{0, 0, windowWidth, y},
              {0, y + height, windowWidth, windowHeight - y - height},
              {0, y, x, height},
              {x + width, y, windowWidth - x - width, height}}}};
}

class DirectPicture {
public:
    virtual ~DirectPicture() = default;

    // Where the page's pixels are written, at the picture's scale.
    virtual PixelTarget Pixels() = 0;
    // Shows where Pixels() changed, in page pixels. Once it returns, Pixels()
    // may be written again.
    virtual void Show(const PageChanges& changes) = 0;
    // Shows all of Pixels(), black around it.
    virtual void ShowWhole() = 0;
};

// The page at its own size, which the display scales onto the window: our
// side converts and sends a quarter of the pixels of a doubled window.
class ServerPicture : public DirectPicture {
public:
    // Centres the picture on a window of that size at a whole-number `scale`.
    virtual void Fit(int windowWidth, int windowHeight, int scale) = 0;
};

}  // namespace tinsel
