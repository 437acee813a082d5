// What every drawing module of the art generator hands back: one picture of the
// library in true colour, before the shared palette is made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/image_catalogue.h"

namespace artgen {

// How a picture's background is keyed in the library.
using Key = tinsel::ImageKey;

struct Picture {
    int index = 0;     // 0..245, its place in the library
    std::string name;  // the catalogue's name, at most 11 characters
    int width = 0, height = 0;
    Key key = Key::None;
    // Straight (not premultiplied) 0xAARRGGBB, row by row. Alpha is either 0
    // (a transparent pixel, becomes the key index) or 255 (a colour already
    // blended over what it will sit on). Nothing in between reaches the quantiser.
    std::vector<uint32_t> argb;
    // How much this picture's colours count when the shared palette is chosen.
    double weight = 1.0;
    // Ordered dither where a large gradient would band; never for animation frames.
    bool dither = false;
    // Exact RGB colours that must map to one fixed palette entry (e.g. the intro
    // band's cream to entry 15).
    std::vector<std::pair<uint32_t, uint8_t>> pinned;
    // A picture cut from another after quantising (images 14-17 from 13), so
    // its pixels are exactly that picture's: set cropOf, cropX, cropY, the size,
    // and leave argb empty.
    int cropOf = -1;
    int cropX = 0, cropY = 0;
};

// Image `index` as the catalogue has it: its place, name, size and key, no
// pixels yet.
inline Picture CataloguePicture(int index) {
    const tinsel::CatalogueEntry& entry = tinsel::ImageCatalogue.at(static_cast<size_t>(index));
    Picture picture;
    picture.index = index;
    picture.name = entry.name.View();
    picture.width = entry.width;
    picture.height = entry.height;
    picture.key = entry.key;
    return picture;
}

}  // namespace artgen
