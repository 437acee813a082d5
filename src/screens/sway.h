// Drawing onto the back page with the wobble of one screen's phase table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "render/render_state.h"

namespace tinsel {

class Sway {
public:
    Sway(RenderState& render, std::span<const double> phases) : render_(render), phases_(phases) {}

    // Draws image `image` with its transparent colour at (x + offset, y).
    void Draw(int32_t x, int32_t y, int32_t image, int32_t element, int32_t amplitude) const;
    // Prints `text` at (x + offset, y).
    void Print(int32_t x, int32_t y, std::string_view text, int32_t element,
               int32_t amplitude) const;

private:
    int32_t Offset(int32_t element, int32_t amplitude) const;

    RenderState& render_;
    std::span<const double> phases_;
};

}  // namespace tinsel
