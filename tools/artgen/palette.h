// The one palette of the library and the matching of true colour to it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "oklab.h"
#include "picture.h"

namespace artgen {

constexpr uint8_t KeyBlack = tinsel::BlackKey;  // transparent black of the block frames
constexpr uint8_t KeyGreen = tinsel::GreenKey;  // transparent green of the overlays

using Palette = std::array<uint32_t, 256>;  // 0xRRGGBB by index

// The Windows static colours and the entries with a role in the game, by index.
struct FixedEntry {
    uint8_t index;
    uint32_t rgb;
};
const std::vector<FixedEntry>& FixedEntries();

// k-means in OKLab over every picture's opaque pixels, weighted by Picture::weight;
// the fixed entries are centres that never move.
Palette ChoosePalette(const std::vector<Picture>& pictures);

// Nearest palette colour of any RGB, remembered per RGB so a whole run stays quick.
class ColourMatcher {
public:
    explicit ColourMatcher(const Palette& palette);
    uint8_t Nearest(uint32_t rgb);

private:
    std::array<Lab, 256> lab_;
    std::vector<int16_t> cache_;
};

// The picture's pixels as palette indices, keyed and (if asked) dithered.
std::vector<uint8_t> Remap(const Picture& picture, ColourMatcher& matcher);

}  // namespace artgen
