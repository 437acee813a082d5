// Turning the game's 8-bit pages into a texture's 32-bit pixels: the palette
// as a colour table, rectangles converted through it, and where a page
// differs from the one shown before.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace tinsel {

using ColourTable = std::array<uint32_t, 256>;

// The palette as the texture's 32-bit pixels: 0xFFRRGGBB, opaque.
ColourTable ArgbColours(const Palette& palette);

// Pixels compared together by FindChanges; the rows whose changes it gathers
// into rectangles; and the gap, in spans, below which two runs of changes in a
// band are one rectangle: each costs SDL a call or two, and each span between
// them a conversion and a copy of 64 bytes.
constexpr int ChangeSpan = 16;
constexpr int BandRows = 16;
constexpr int JoinedGapSpans = 4;

struct PageRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PageRect&) const = default;
};

constexpr PageRect WholePage{0, 0, ScreenWidth, ScreenHeight};

// Writes a rectangle of the page through the colour table into rows of 32-bit
// pixels `pitchBytes` apart, the rectangle's top left pixel first.
void ConvertRect(const PagePixels& page, const ColourTable& colours, const PageRect& rect,
                 uint32_t* pixels, int pitchBytes);

// Where a page differs from the one before: in each band of rows a rectangle
// a run of changed spans, joined to a rectangle of the same columns above.
struct PageChanges {
    static constexpr int MostRectsInABand =
        (ScreenWidth / ChangeSpan + JoinedGapSpans) / (JoinedGapSpans + 1);
    std::array<PageRect, ScreenHeight / BandRows * MostRectsInABand> rects{};
    int count = 0;
    int spans = 0;  // spans of ChangeSpan pixels that differ
};

// Brings `shown` up to `page`, and says where they differed. A frame of play
// changes about one span in twenty-five, of the title's wobble one in three.
PageChanges FindChanges(const PagePixels& page, PagePixels& shown);

// FindChanges, and each changed span written through the colour table into
// the page's place in `pixels`, whose rows are `pitchBytes` apart: for a
// texture that keeps what it was sent, only what changed is converted.
PageChanges ConvertChanges(const PagePixels& page, PagePixels& shown, const ColourTable& colours,
                           uint32_t* pixels, int pitchBytes);

}  // namespace tinsel
