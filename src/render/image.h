// A drawable image of the library: palette indices and one transparent colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinsel {

struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::string name;
    std::vector<uint8_t> pixels;  // width x height, row by row, padding left out
    uint8_t transparentColor = 0;

    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace tinsel
