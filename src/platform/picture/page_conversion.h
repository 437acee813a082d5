// Turning the game's 8-bit pages into a texture's 32-bit pixels: the palette
// as a colour table, rectangles converted through it, and where a page
// differs from the one shown before.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/picture/page.h"
#include "platform/picture/plate.h"

namespace tinsel {

using ColourTable = std::array<uint32_t, 256>;

// The palette as the texture's 32-bit pixels: 0xFFRRGGBB, opaque.
ColourTable ArgbColours(const Palette& palette);

// Pixels compared together by FindChanges.
constexpr int ChangeSpan = 16;

// How changed spans gather into rectangles: the rows of a band, and the gap,
// in spans, below which two runs of changes in a band are one rectangle.
struct Banding {
    int rows;
    int joinedGapSpans;
};

// Each rectangle sent to a texture is a lock and an upload, and each span
// between its changes a conversion and 64 bytes more: few and wide.
constexpr Banding SentBanding{16, 4};
// A copy from the kept texture to the window costs SDL little a rectangle,
// and each pixel in it not changed is read from memory gone cold: close.
constexpr Banding CopiedBanding{4, 1};

struct PageRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PageRect&) const = default;
};

constexpr PageRect WholePage{0, 0, ScreenWidth, ScreenHeight};

// Where converted pixels go: rows of 32-bit pixels `pitchBytes` apart, each
// page pixel as `scale` x `scale` of them, for a window that shows the page
// at a whole-number scale.
struct PixelTarget {
    uint32_t* pixels;
    int pitchBytes;
    int scale = 1;
};

// Writes a rectangle of the page through the colour table into `target`, the
// rectangle's top left pixel first.
void ConvertRect(const PagePixels& page, const ColourTable& colours, const PageRect& rect,
                 const PixelTarget& target);

// Lays `canvas` over the target's pixels with its top left at page pixel
// (x, y), blended by its alpha times `opacity`; what falls outside the page
// is left out.
void LayOver(const Canvas& canvas, int x, int y, const PixelTarget& target, uint8_t opacity = 255);

// The most rectangles a banding makes of a page.
constexpr int MostRects(Banding b) {
    return ScreenHeight / b.rows *
           ((ScreenWidth / ChangeSpan + b.joinedGapSpans) / (b.joinedGapSpans + 1));
}

// Where a page differs from the one before: in each band of rows a rectangle
// a run of changed spans, joined to a rectangle of the same columns above.
// Some 38 KiB: kept by its user, never on a small stack.
struct PageChanges {
    std::array<PageRect, std::max(MostRects(SentBanding), MostRects(CopiedBanding))> rects{};
    int count = 0;
    int spans = 0;  // spans of ChangeSpan pixels that differ
};

// Brings `shown` up to `page`, and says in `changes` where they differed, in
// rectangles of SentBanding. A frame of play changes about one span in
// twenty-five, of the title's wobble one in three.
void FindChanges(const PagePixels& page, PagePixels& shown, PageChanges& changes);

// Brings `shown` up to `page`, writes each changed span through the colour
// table into its place in `target`, which starts at the page's top left, and
// says in `changes` where they differed, in page pixels, in rectangles of
// CopiedBanding: for pixels that keep what they were sent, only what changed
// is converted.
void ConvertChanges(const PagePixels& page, PagePixels& shown, const ColourTable& colours,
                    const PixelTarget& target, PageChanges& changes);

}  // namespace tinsel
