// How the 640 x 480 picture fills a window or screen of a given size.
#pragma once

#include <algorithm>

#include "platform/picture/page.h"
#include "platform/settings/settings.h"

namespace tinsel {

struct PictureFit {
    bool wholeNumber;  // scaled by 2, 3, ... with black borders; else the nearest fit
    bool sharp;        // nearest-pixel filtering rather than linear
    bool operator==(const PictureFit&) const = default;
};

// Whole-number scaling once it can at least double the picture: below that a
// whole number would leave the picture at its own small size in a big frame.
constexpr PictureFit ChoosePictureFit(int width, int height, Scaling scaling) {
    const bool wholeNumber = width >= 2 * ScreenWidth && height >= 2 * ScreenHeight;
    const bool sharp = scaling == Scaling::Sharp || (scaling == Scaling::Auto && wholeNumber);
    return {wholeNumber, sharp};
}

// The largest whole-number scale of the picture that fits a desktop area of
// this size; 1 when not even one does.
constexpr int WindowScale(int usableWidth, int usableHeight) {
    return std::max(1, std::min(usableWidth / ScreenWidth, usableHeight / ScreenHeight));
}

}  // namespace tinsel
