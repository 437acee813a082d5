// Any bytes as the image library: a library that loads must hold whole images.
#include <cstdlib>
#include <stdexcept>

#include "render/image_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const tinsel::ImageLibrary library = tinsel::LoadImageLibrary({data, size});
        if (library.images.size() != tinsel::ImageCount) std::abort();
        for (const tinsel::Image& image : library.images) {
            if (image.pixels.size() !=
                static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
                std::abort();
        }
    } catch (const std::runtime_error&) {
        // A refused library is the right answer to most inputs.
    }
    return 0;
}
