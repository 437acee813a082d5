// From the modules' true-colour pictures to the finished, indexed library.
#pragma once

#include <vector>

#include "library_writer.h"
#include "palette.h"
#include "picture.h"

namespace artgen {

struct Library {
    Palette palette{};
    std::vector<IndexedImage> images;  // index order, all 246
};

// Checks the pictures against the catalogue (throws on a missing, doubled or
// misshapen one), chooses the shared palette, remaps and cuts the crops.
Library BuildLibrary(std::vector<Picture> pictures);

}  // namespace artgen
