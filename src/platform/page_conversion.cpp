#include "platform/page_conversion.h"

#include <algorithm>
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
static_assert(SpansPerRow <= 64);

// Adds the rectangles of one band of rows, one a run of changed spans, and
// joins each to a rectangle above it that spans the same columns.
void AddBand(PageChanges& changes, uint64_t changedSpans, int top) {
    for (int span = 0; span < SpansPerRow;) {
        if ((changedSpans >> span & 1) == 0) {
            ++span;
            continue;
        }
        int end = span + 1;  // past the run's last changed span
        for (int next = end; next < SpansPerRow && next - end < JoinedGapSpans; ++next) {
            if ((changedSpans >> next & 1) != 0) end = next + 1;
        }
        const PageRect band{span * ChangeSpan, top, (end - span) * ChangeSpan, BandRows};
        auto* const rects = changes.rects.data();
        auto* const above = std::find_if(rects, rects + changes.count, [&band](const PageRect& r) {
            return r.x == band.x && r.width == band.width && r.y + r.height == band.y;
        });
        if (above != rects + changes.count) {
            above->height += BandRows;
        } else {
            changes.rects[changes.count++] = band;
        }
        span = end;
    }
}

// Brings `shown` up to `page` span by span, telling `onChanged` the row and
// column of each span that differed.
template <typename OnChangedSpan>
PageChanges ScanChanges(const PagePixels& page, PagePixels& shown, OnChangedSpan onChanged) {
    static_assert(ScreenWidth % ChangeSpan == 0 && ScreenHeight % BandRows == 0);
    PageChanges changes;
    for (int top = 0; top < ScreenHeight; top += BandRows) {
        uint64_t changedSpans = 0;
        for (int y = top; y < top + BandRows; ++y) {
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
        AddBand(changes, changedSpans, top);
    }
    return changes;
}

}  // namespace

PageChanges FindChanges(const PagePixels& page, PagePixels& shown) {
    return ScanChanges(page, shown, [](int, int) {});
}

PageChanges ConvertChanges(const PagePixels& page, PagePixels& shown, const ColourTable& colours,
                           uint32_t* pixels, int pitchBytes) {
    return ScanChanges(page, shown, [&](int y, int x) {
        ConvertRow(page.data() + y * ScreenWidth + x, colours, ChangeSpan,
                   PixelRow(pixels, pitchBytes, y) + x);
    });
}

}  // namespace tinsel
