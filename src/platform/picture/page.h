// The picture as the game hands it to the machine: a 640 x 480 page of
// palette indices and the palette it is shown through.
#pragma once

#include <array>
#include <cstdint>

namespace tinsel {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
using Palette = std::array<Rgb, 256>;

// One 640 x 480 page of palette indices, row by row.
using PagePixels = std::array<uint8_t, ScreenWidth * ScreenHeight>;

}  // namespace tinsel
