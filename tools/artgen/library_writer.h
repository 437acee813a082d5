// Writes the image library: "IL10", the palette, then every image's record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "palette.h"

namespace artgen {

struct IndexedImage {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height palette indices, row by row
};

constexpr int Stride(int width) { return (width * 8 + 31) / 32 * 4; }

std::vector<uint8_t> EncodeLibrary(const Palette& palette, const std::vector<IndexedImage>& images);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace artgen
