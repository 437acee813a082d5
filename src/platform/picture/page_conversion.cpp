#include "platform/picture/page_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The target's top left pixel of page pixel (x, y).
uint32_t* TargetPixel(const PixelTarget& target, int x, int y) {
    return PixelRow(target.pixels, target.pitchBytes, y * target.scale) + x * target.scale;
}

// Each pixel as a square of `times` x `times`.
void ConvertSquares(const uint8_t* source, const ColourTable& colours, int width, int times,
                    int pitchBytes, uint32_t* first) {
    for (int x = 0; x < width; ++x) {
        const uint32_t colour = colours[source[x]];
        for (int row = 0; row < times; ++row) {
            uint32_t* square = PixelRow(first, pitchBytes, row) + x * times;
            for (int k = 0; k < times; ++k) square[k] = colour;
        }
    }
}

#ifdef __SSE2__
// Doubled pixels stored past the caches, two rows of 16 bytes at a time: the
// window's pixels are read next by the display server, not by us, and a
// cached store would first fetch each line back from where it last went.
void StreamDoubled(const uint8_t* source, const ColourTable& colours, int width, int pitchBytes,
                   uint32_t* first) {
    auto* upper = reinterpret_cast<__m128i*>(first);
    auto* lower = reinterpret_cast<__m128i*>(PixelRow(first, pitchBytes, 1));
    for (int x = 0; x + 2 <= width; x += 2) {
        const auto left = static_cast<int>(colours[source[x]]);
        const auto right = static_cast<int>(colours[source[x + 1]]);
        const __m128i four = _mm_set_epi32(right, right, left, left);
        _mm_stream_si128(upper++, four);
        _mm_stream_si128(lower++, four);
    }
}

bool Streams(const uint32_t* first, int pitchBytes, int width) {
    return (reinterpret_cast<uintptr_t>(first) | static_cast<uintptr_t>(pitchBytes)) % 16 == 0 &&
           width % 2 == 0;
}
#endif

// Streamed stores are seen by others only after a fence.
void FinishStores() {
#ifdef __SSE2__
    _mm_sfence();
#endif
}

// A row of page pixels at its place in the target.
void ConvertScaledRow(const uint8_t* source, const ColourTable& colours, int width,
                      const PixelTarget& target, uint32_t* first) {
    if (target.scale == 1) return ConvertRow(source, colours, width, first);
#ifdef __SSE2__
    if (target.scale == 2 && Streams(first, target.pitchBytes, width))
        return StreamDoubled(source, colours, width, target.pitchBytes, first);
#endif
    ConvertSquares(source, colours, width, target.scale, target.pitchBytes, first);
}

// `over` on `under` by over's alpha; the result is opaque.
uint32_t Blend(uint32_t over, uint32_t under) {
    const uint32_t alpha = over >> 24;
    uint32_t blended = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t a = over >> shift & 0xFF, b = under >> shift & 0xFF;
        blended |= (a * alpha + b * (255 - alpha) + 127) / 255 << shift;
    }
    return blended;
}

}  // namespace

void ConvertRect(const PagePixels& page, const ColourTable& colours, const PageRect& rect,
                 const PixelTarget& target) {
    for (int y = 0; y < rect.height; ++y) {
        const uint8_t* source = page.data() + (rect.y + y) * ScreenWidth + rect.x;
        ConvertScaledRow(source, colours, rect.width, target, TargetPixel(target, 0, y));
    }
    FinishStores();
}

void LayOver(const Canvas& canvas, int x, int y, const PixelTarget& target, uint8_t opacity) {
    const int left = std::max(x, 0), right = std::min(x + canvas.width, ScreenWidth);
    const int top = std::max(y, 0), bottom = std::min(y + canvas.height, ScreenHeight);
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            uint32_t over = canvas.pixels[static_cast<size_t>(py - y) * canvas.width + px - x];
            if (opacity != 255) over = ((over >> 24) * opacity / 255) << 24 | (over & 0xFFFFFF);
            if (over >> 24 == 0) continue;
            uint32_t* first = TargetPixel(target, px, py);
            for (int k = 0; k < target.scale; ++k) {
                uint32_t* row = PixelRow(first, target.pitchBytes, k);
                for (int j = 0; j < target.scale; ++j) row[j] = Blend(over, row[j]);
            }
        }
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
void ScanChanges(const PagePixels& page, PagePixels& shown, Banding banding,
                 OnChangedSpan onChanged, PageChanges& changes) {
    changes.count = changes.spans = 0;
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
}

}  // namespace

void FindChanges(const PagePixels& page, PagePixels& shown, PageChanges& changes) {
    ScanChanges(
        page, shown, SentBanding, [](int, int) {}, changes);
}

void ConvertChanges(const PagePixels& page, PagePixels& shown, const ColourTable& colours,
                    const PixelTarget& target, PageChanges& changes) {
    const auto convert = [&](int y, int x) {
        ConvertScaledRow(page.data() + y * ScreenWidth + x, colours, ChangeSpan, target,
                         TargetPixel(target, x, y));
    };
    ScanChanges(page, shown, CopiedBanding, convert, changes);
    FinishStores();
}

}  // namespace tinsel
