// The library's table of contents: every image's place, name, size and key.
// main checks the drawing modules against it, and the library check reads it back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "picture.h"

namespace artgen {

constexpr int ImageCount = 246;

struct CatalogueEntry {
    int index;
    std::string name;
    int width, height;
    Key key;
};

// All 246 entries in index order.
const std::vector<CatalogueEntry>& Catalogue();

// The characters of the bitmap font, in image order from image 22.
constexpr char FontCharacters[] = "!'()*,-./0123456789:;abcdefghijklmnopqrstuvwxyz";
constexpr int FirstGlyph = 22;
constexpr int GlyphWidth = 16, GlyphHeight = 36;

// The block types' animations, in image order from image 69.
struct OrnamentType {
    const char* prefix;
    int firstImage;
    int frameCount;
};
constexpr std::array<OrnamentType, 8> OrnamentTypes = {{
    {"ball", 69, 17},
    {"bell", 86, 26},
    {"cndl", 112, 19},
    {"crkr", 131, 30},
    {"gift", 161, 16},
    {"snow", 177, 16},
    {"star", 193, 17},
    {"wrth", 210, 36},
}};
constexpr int OrnamentSize = 24;

std::string FrameName(const OrnamentType& type, int frame);

}  // namespace artgen
