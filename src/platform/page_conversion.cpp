#include "platform/page_conversion.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

namespace tinsel {

ColourTable ArgbColours(const Palette& palette) {
    ColourTable colours;
    for (size_t i = 0; i < palette.size(); ++i) {
        const Rgb& c = palette[i];
        colours[i] = 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
    }
    return colours;
}

namespace {

// The row's pixels through the table, eight page bytes read at a time and
// their lookups unrolled: -O2 keeps a loop step a pixel, which costs as much
// as the lookup.
void ConvertRow(const uint8_t* source, const ColourTable& colours, int width, uint32_t* target) {
    static_assert(std::endian::native == std::endian::little);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        uint64_t eight = 0;
        std::memcpy(&eight, source + x, sizeof eight);
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k, eight >>= 8) target[x + k] = colours[eight & 0xFF];
    }
    for (; x < width; ++x) target[x] = colours[source[x]];
}

uint32_t* PixelRow(uint32_t* pixels, int pitchBytes, int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                       ptrdiff_t{y} * pitchBytes);
}

}  // namespace

void ConvertRect(const PagePixels& page, const ColourTable& colours, const PageRect& rect,
                 uint32_t* pixels, int pitchBytes) {
    for (int y = 0; y < rect.height; ++y) {
        const uint8_t* source = page.data() + (rect.y + y) * ScreenWidth + rect.x;
        ConvertRow(source, colours, rect.width, PixelRow(pixels, pitchBytes, y));
    }
}

namespace {

constexpr int SpansPerRow = ScreenWidth / ChangeSpan;
static_assert(ScreenWidth % ChangeSpan == 0 && SpansPerRow <= 64);
static_assert(ScreenHeight % SentBanding.rows == 0 && ScreenHeight % CopiedBanding.rows == 0);

// For each span, the rectangle that starts there and ends at the band's top
// (an index into PageChanges::rects), or -1.
using OpenRects = std::array<int, SpansPerRow>;

// Adds the rectangles of one band of rows, one a run of changed spans, and
// joins each to the rectangle above it that spans the same columns.
void AddBand(PageChanges& changes, uint64_t changedSpans, int top, Banding banding,
             OpenRects& open) {
    OpenRects next;
    next.fill(-1);
    for (int span = 0; span < SpansPerRow;) {
        if ((changedSpans >> span & 1) == 0) {
            ++span;
            continue;
        }
        int end = span + 1;  // past the run's last changed span
        for (int k = end; k < SpansPerRow && k - end < banding.joinedGapSpans; ++k) {
            if ((changedSpans >> k & 1) != 0) end = k + 1;
        }
        const int width = (end - span) * ChangeSpan;
        const int above = open[span];
        if (above >= 0 && changes.rects[above].width == width) {
            changes.rects[above].height += banding.rows;
            next[span] = above;
        } else {
            next[span] = changes.count;
            changes.rects[changes.count++] = {span * ChangeSpan, top, width, banding.rows};
        }
        span = end;
    }
    open = next;
}

// Brings `shown` up to `page` span by span, telling `onChanged` the row and
// column of each span that differed.
template <typename OnChangedSpan>
PageChanges ScanChanges(const PagePixels& page, PagePixels& shown, Banding banding,
                        OnChangedSpan onChanged) {
    PageChanges changes;
    OpenRects open;
    open.fill(-1);
    for (int top = 0; top < ScreenHeight; top += banding.rows) {
        uint64_t changedSpans = 0;
        for (int y = top; y < top + banding.rows; ++y) {
            const uint8_t* source = page.data() + y * ScreenWidth;
            uint8_t* old = shown.data() + y * ScreenWidth;
            // Most rows of most frames are as they were.
            if (std::memcmp(source, old, ScreenWidth) == 0) continue;
            for (int span = 0; span < SpansPerRow; ++span) {
                const int x = span * ChangeSpan;
                if (std::memcmp(source + x, old + x, ChangeSpan) == 0) continue;
                ++changes.spans;
                changedSpans |= uint64_t{1} << span;
                std::memcpy(old + x, source + x, ChangeSpan);
                onChanged(y, x);
            }
        }
        AddBand(changes, changedSpans, top, banding, open);
    }
    return changes;
}

}  // namespace

PageChanges FindChanges(const PagePixels& page, PagePixels& shown) {
    return ScanChanges(page, shown, SentBanding, [](int, int) {});
}

PageChanges ConvertChanges(const PagePixels& page, PagePixels& shown, const ColourTable& colours,
                           uint32_t* pixels, int pitchBytes) {
    return ScanChanges(page, shown, CopiedBanding, [&](int y, int x) {
        ConvertRow(page.data() + y * ScreenWidth + x, colours, ChangeSpan,
                   PixelRow(pixels, pitchBytes, y) + x);
    });
}

}  // namespace tinsel
