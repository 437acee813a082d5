/*
 * Makes a span of the bytes between two C-linkage symbols, the second marking its exclusive end.
 */
#include "render/image_library.h"

extern "C" const uint8_t tinsel_image_library_begin[];
extern "C" const uint8_t tinsel_image_library_end[];

namespace tinsel {

std::span<const uint8_t> EmbeddedImageLibrary() {
    return {tinsel_image_library_begin, tinsel_image_library_end};
}

}  // namespace tinsel
