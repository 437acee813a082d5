#include "platform/page_conversion.h"

#include <algorithm>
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

void ConvertRect(const PagePixels& page, const ColourTable& colours, const PageRect& rect,
                 uint32_t* pixels, int pitchBytes) {
    auto* row = reinterpret_cast<uint8_t*>(pixels);
    for (int y = rect.y; y < rect.y + rect.height; ++y, row += pitchBytes) {
        const uint8_t* source = page.data() + y * ScreenWidth + rect.x;
        uint32_t* target = reinterpret_cast<uint32_t*>(row);
        for (int x = 0; x < rect.width; ++x) target[x] = colours[source[x]];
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

}  // namespace

PageChanges FindChanges(const PagePixels& page, PagePixels& shown) {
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
            }
        }
        AddBand(changes, changedSpans, top);
    }
    return changes;
}

}  // namespace tinsel
