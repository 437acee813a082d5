// Pictures the page is converted into by us, span by span, and shown by the
// rectangles that changed: the window's own pixels, or the display server's
// copy of the page that the server scales onto the window.
#pragma once

#include "platform/page_conversion.h"

namespace tinsel {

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
