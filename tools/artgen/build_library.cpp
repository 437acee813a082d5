/*
 * Turns true-colour pictures, given in any order, into indexed images that share one palette. The
 * catalogue check must come first: once each index is known to occur exactly once, sorting makes a
 * picture's position equal its index, and the later steps look pictures up that way. Crops bring
 * no pixels and are cut from their remapped sources in a second pass. A failed check throws, so no
 * partial library is returned.
 */
#include "build_library.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "catalogue/image_catalogue.h"

namespace artgen {

namespace {

void CheckAgainstCatalogue(const std::vector<Picture>& pictures) {
    using tinsel::ImageCatalogue, tinsel::ImageCount;
    std::vector<int> seen(ImageCount, 0);
    for (const Picture& p : pictures) {
        const std::string where = "image " + std::to_string(p.index) + " (" + p.name + ")";
        if (p.index < 0 || p.index >= ImageCount)
            throw std::runtime_error(where + ": index out of range");
        // The old count is tested while the new one is stored. The range check above has to come
        // first, since the index goes straight into the vector.
        if (seen[p.index]++ != 0) throw std::runtime_error(where + ": drawn twice");
        const tinsel::CatalogueEntry& e = ImageCatalogue[p.index];
        if (p.name != e.name.View() || p.width != e.width || p.height != e.height || p.key != e.key)
            throw std::runtime_error(where + ": does not match catalogue entry " +
                                     std::string(e.name.View()));
        // A crop must arrive with no pixels at all, while a full picture of 48 by 48 needs exactly
        // 2304.
        const size_t pixels = p.cropOf >= 0 ? 0 : static_cast<size_t>(p.width) * p.height;
        if (p.argb.size() != pixels) throw std::runtime_error(where + ": wrong pixel count");
        for (uint32_t argb : p.argb)
            if ((argb >> 24) != 0 && (argb >> 24) != 255)
                throw std::runtime_error(where + ": half-transparent pixel");
    }
    for (int i = 0; i < ImageCount; ++i)
        if (seen[i] == 0)
            throw std::runtime_error("image " + std::to_string(i) + " (" +
                                     std::string(ImageCatalogue[i].name.View()) + ") missing");
}

IndexedImage Crop(const Picture& crop, const IndexedImage& source) {
    // The row copies below trust these bounds and would otherwise read outside the source's
    // pixels.
    if (crop.cropX < 0 || crop.cropY < 0 || crop.cropX + crop.width > source.width ||
        crop.cropY + crop.height > source.height)
        throw std::runtime_error(crop.name + ": crop outside " + source.name);
    IndexedImage image{crop.name, crop.width, crop.height, {}};
    for (int y = 0; y < crop.height; ++y) {
        // For a crop at (10, 5) in a source 640 wide, the first row starts at 5 * 640 + 10 = 3210.
        const auto row = source.pixels.begin() +
                         static_cast<ptrdiff_t>(crop.cropY + y) * source.width + crop.cropX;
        image.pixels.insert(image.pixels.end(), row, row + crop.width);
    }
    return image;
}

}  // namespace

Library BuildLibrary(std::vector<Picture> pictures) {
    CheckAgainstCatalogue(pictures);
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.index < b.index; });

    Library library;
    library.palette = ChoosePalette(pictures);
    ColourMatcher matcher(library.palette);
    // Crops get an empty entry for now, which keeps each image at its own index.
    for (const Picture& p : pictures)
        library.images.push_back({p.name, p.width, p.height,
                                  p.cropOf >= 0 ? std::vector<uint8_t>{} : Remap(p, matcher)});
    // A separate pass, because a crop may have a lower index than its source.
    for (const Picture& p : pictures) {
        if (p.cropOf < 0) continue;
        // Such a source might still be empty at this point, depending on the order of the indices.
        if (pictures[p.cropOf].cropOf >= 0) throw std::runtime_error(p.name + ": crop of a crop");
        library.images[p.index] = Crop(p, library.images[p.cropOf]);
    }
    return library;
}

}  // namespace artgen
