// The game's pictures: the catalogue's palette images and their palette, in
// the "IL10" layout, read from bytes embedded in the program.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/image_catalogue.h"
#include "platform/platform.h"
#include "render/image.h"

namespace tinsel {

struct ImageLibrary {
    Palette palette{};
    std::vector<Image> images;
};

// Told, after each image, of all the bytes read so far: the reader may let
// them go.
using BytesRead = void (*)(std::span<const uint8_t>);

// Throws std::runtime_error: "Not a valid Image Library File" for a wrong
// magic, a message of its own for a truncated or malformed library.
ImageLibrary LoadImageLibrary(std::span<const uint8_t> bytes, BytesRead read = nullptr);

// The library the build embedded in this program.
std::span<const uint8_t> EmbeddedImageLibrary();

}  // namespace tinsel
