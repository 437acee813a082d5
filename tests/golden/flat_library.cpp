#include "flat_library.h"

#include <algorithm>

namespace tinsel::golden {

namespace {

// The two colours the game keys pictures with: black (17) and green (250).
constexpr uint8_t KeyColours[] = {17, 250};

bool IsKey(int colour) {
    return std::find(std::begin(KeyColours), std::end(KeyColours), colour) != std::end(KeyColours);
}

enum Side { Top, Bottom, Left, Right };

// The key colour that makes up at least half of one side's outermost pixels,
// or -1. A picture drawn over others has its key along the sides that meet
// what lies behind it: all round a banner, along one side of an end piece.
int SideKey(const Image& image, Side side) {
    const bool across = side == Top || side == Bottom;
    const int length = across ? image.width : image.height;
    int counts[2] = {0, 0};
    for (int k = 0; k < length; ++k) {
        const int x = across ? k : (side == Left ? 0 : image.width - 1);
        const int y = across ? (side == Top ? 0 : image.height - 1) : k;
        for (int key = 0; key < 2; ++key) counts[key] += image.At(x, y) == KeyColours[key];
    }
    for (int key = 0; key < 2; ++key) {
        if (length > 0 && 2 * counts[key] >= length) return KeyColours[key];
    }
    return -1;
}

Palette FlatPalette() {
    Palette palette;
    for (int c = 0; c < 256; ++c) {
        // Neighbouring indices far apart, so that each block stands out.
        palette[static_cast<size_t>(c)] = {static_cast<uint8_t>(c * 53),
                                           static_cast<uint8_t>(c * 97),
                                           static_cast<uint8_t>(c * 151)};
    }
    return palette;
}

}  // namespace

uint8_t FlatColour(int32_t image) {
    int colour = 0;
    for (int32_t seen = -1; seen < image;) {
        ++colour;
        if (!IsKey(colour)) ++seen;
    }
    return static_cast<uint8_t>(colour);
}

void UseFlatLibrary(Game& game) {
    for (int32_t i = 0; i < ImageCount; ++i) {
        Image& image = game.Render.Images[static_cast<size_t>(i)];
        const int keys[] = {SideKey(image, Top), SideKey(image, Bottom), SideKey(image, Left),
                            SideKey(image, Right)};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                int colour = FlatColour(i);
                if (y == 0 && keys[Top] >= 0) colour = keys[Top];
                if (y == image.height - 1 && keys[Bottom] >= 0) colour = keys[Bottom];
                if (x == 0 && keys[Left] >= 0) colour = keys[Left];
                if (x == image.width - 1 && keys[Right] >= 0) colour = keys[Right];
                image.pixels[static_cast<size_t>(y) * image.width + x] =
                    static_cast<uint8_t>(colour);
            }
        }
    }
    game.Render.LibraryPalette = FlatPalette();
}

}  // namespace tinsel::golden
