// The pictures the platform lays over the game's own: the pause plate with
// the keys, and short notices. Drawn in the game's letters on a dark, gold-
// edged plate; SDL-free, the SDL side only shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tinsel {

// A letter of the game's font as 0xAARRGGBB pixels, clear around it.
struct Glyph {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
// The font by character code, small letters only: a capital is drawn as its
// small letter. Characters it has no letter for are empty.
using Font = std::array<Glyph, 128>;

// 0xAARRGGBB pixels, row by row, alpha not premultiplied.
struct Canvas {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Canvas() = default;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// "Paused", how to play on, and the keys of the keyboard and the controller.
Canvas PausePlate(const Font& font);

// Lines split at '\n', centred on a plate of their size.
Canvas NoticePlate(const Font& font, std::string_view text);

}  // namespace tinsel
