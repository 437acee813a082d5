// What the drawing keeps between frames: the pictures, the two pages and the
// screen's palette, and the play screen's snow and curtain.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"
#include "render/image_library.h"
#include "render/surface.h"

namespace tinsel {

using ImageSet = std::array<Image, ImageCount>;

constexpr int SnowFlakeCount = 200;

struct RenderState {
    RenderState() = default;
    // The page pointers point into this very object.
    RenderState(const RenderState&) = delete;
    RenderState& operator=(const RenderState&) = delete;

    ImageSet Images;
    Palette LibraryPalette{};
    Palette ScreenPalette{};
    std::array<Surface, 2> Pages;
    Surface* BackSurface = &Pages[0];
    Surface* FrontSurface = &Pages[1];
    std::array<int32_t, SnowFlakeCount> SnowX{}, SnowY{};
    int32_t CurtainOffset = 0;
};

}  // namespace tinsel
