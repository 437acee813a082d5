// Turning a page into the texture's pixels: where it changed, and converted.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/picture/page_conversion.h"

namespace tinsel {
namespace {

Palette TestPalette() {
    Palette palette;
    for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    return palette;
}

// A pitch wider than a row, as textures may have.
constexpr int Pitch = (ScreenWidth + 8) * 4;
using Texture = std::vector<uint32_t>;

// The page converted whole into a texture whose padding holds a marker.
Texture WholeConversion(const PagePixels& page, const ColourTable& colours) {
    Texture texture(static_cast<size_t>(Pitch / 4) * ScreenHeight, 0xDEADBEEF);
    ConvertRect(page, colours, WholePage, {texture.data(), Pitch});
    return texture;
}

// Changes at span edges, a lone pixel, the page's last pixel, one column of
// spans in two bands of rows, and in one band each two changes far apart and
// two near.
PagePixels ChangedPage(PagePixels page) {
    const auto at = [](int x, int y) { return static_cast<size_t>(y) * ScreenWidth + x; };
    for (size_t i : {at(0, 0), at(15, 0), at(16, 0), at(333, 100), at(639, 479), at(20, 17),
                     at(20, 33), at(0, 160), at(600, 160), at(100, 176), at(150, 176)}) {
        page[i] = static_cast<uint8_t>(page[i] + i % 251 + 1);
    }
    return page;
}

bool Inside(const PageRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// What any way of gathering the changes into rectangles must keep: each
// rectangle lies on the page and holds a changed pixel, and every changed
// pixel is in one of them, so that it is sent.
void ExpectEveryChangeSent(const PagePixels& before, const PagePixels& page,
                           const PageChanges& changes) {
    const std::vector<PageRect> rects(changes.rects.begin(), changes.rects.begin() + changes.count);
    const auto changed = [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * ScreenWidth + x;
        return before[i] != page[i];
    };
    for (const PageRect& r : rects) {
        SCOPED_TRACE(testing::Message() << "rectangle at " << r.x << "," << r.y << ", " << r.width
                                        << " x " << r.height);
        ASSERT_TRUE(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 &&
                    r.x + r.width <= ScreenWidth && r.y + r.height <= ScreenHeight);
        bool holdsAChange = false;
        for (int y = r.y; y < r.y + r.height && !holdsAChange; ++y)
            for (int x = r.x; x < r.x + r.width && !holdsAChange; ++x) holdsAChange = changed(x, y);
        EXPECT_TRUE(holdsAChange);
    }
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (!changed(x, y)) continue;
            ASSERT_TRUE(std::any_of(rects.begin(), rects.end(),
                                    [&](const PageRect& r) { return Inside(r, x, y); }))
                << "pixel " << x << "," << y << " changed and was not sent";
        }
    }
}

// Pages that change nowhere, in scattered spots, in a wobbling band of rows,
// and everywhere.
std::vector<std::pair<const char*, PagePixels>> ChangedPages(const PagePixels& before) {
    PagePixels band = before;
    for (int y = 200; y < 260; ++y) {
        for (int x = (y * 7) % 40; x < ScreenWidth - 30; x += 3)
            band[static_cast<size_t>(y) * ScreenWidth + x] ^= 0x5A;
    }
    PagePixels all = before;
    for (uint8_t& pixel : all) pixel = static_cast<uint8_t>(~pixel);
    return {{"none", before}, {"spots", ChangedPage(before)}, {"band", band}, {"all", all}};
}

// The page's changed rectangles, each converted whole from it into a texture
// that held the page before, leave the texture as the page converted whole.
TEST(PresentTest, ConvertingTheChangedRectanglesGivesTheWholeConversion) {
    const ColourTable colours = ArgbColours(TestPalette());
    EXPECT_EQ(colours[1], 0xFF01FE00u);
    PagePixels before{};
    for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint8_t>(i * 3 + i / 640);
    for (const auto& [name, page] : ChangedPages(before)) {
        SCOPED_TRACE(name);
        PagePixels shown = before;
        Texture texture = WholeConversion(before, colours);
        PageChanges changes;
        FindChanges(page, shown, changes);
        EXPECT_EQ(shown, page);
        ExpectEveryChangeSent(before, page, changes);
        for (int i = 0; i < changes.count; ++i) {
            const PageRect& r = changes.rects[i];
            ConvertRect(page, colours, r,
                        {texture.data() + static_cast<size_t>(r.y) * (Pitch / 4) + r.x, Pitch});
        }
        EXPECT_EQ(texture, WholeConversion(page, colours));
        FindChanges(page, shown, changes);
        EXPECT_EQ(changes.count, 0);
    }
}

// The changed spans alone, written into a texture that holds the page before,
// leave it as the new page converted whole, and the rectangles the window is
// told of cover every change.
TEST(PresentTest, ConvertingTheChangedSpansBringsAKeptTextureUpToThePage) {
    const ColourTable colours = ArgbColours(TestPalette());
    PagePixels before{};
    for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint8_t>(i * 7 + i / 640);
    for (const auto& [name, page] : ChangedPages(before)) {
        SCOPED_TRACE(name);
        PagePixels shown = before;
        Texture texture = WholeConversion(before, colours);
        PageChanges changes;
        ConvertChanges(page, shown, colours, {texture.data(), Pitch}, changes);
        EXPECT_EQ(shown, page);
        EXPECT_EQ(texture, WholeConversion(page, colours));
        ExpectEveryChangeSent(before, page, changes);
    }
}

// A window's pixels around a picture at a whole-number scale: the picture's
// corner `border` pixels in, the rest a marker no conversion may touch.
constexpr uint32_t Marker = 0xDEADBEEF;

struct Window {
    int scale, border, pitchPixels;
    Texture pixels;

    Window(int s, int b)
        : scale(s),
          border(b),
          pitchPixels(ScreenWidth * s + 2 * b),
          pixels(static_cast<size_t>(pitchPixels) * (ScreenHeight * s + 2 * b), Marker) {}
    PixelTarget Picture() {
        return {pixels.data() + border * pitchPixels + border, pitchPixels * 4, scale};
    }
    uint32_t At(int x, int y) const {
        return pixels[static_cast<size_t>(y + border) * pitchPixels + x + border];
    }
    // Each pixel as it should be: the page pixel it shows, or the marker.
    Texture Expected(const PagePixels& page, const ColourTable& colours) const {
        Texture expected = pixels;
        for (int y = 0; y < ScreenHeight * scale; ++y) {
            for (int x = 0; x < ScreenWidth * scale; ++x) {
                expected[static_cast<size_t>(y + border) * pitchPixels + x + border] =
                    colours[page[static_cast<size_t>(y / scale) * ScreenWidth + x / scale]];
            }
        }
        return expected;
    }
};

// A window showing the picture scaled: whole, then only where it changed;
// each page pixel covers its square of window pixels, nothing around it.
// Rows on 16-byte boundaries (a border of 4) are written by wider stores.
TEST(PresentTest, ScaledConversionsFillEachPixelsSquareAndNothingElse) {
    const ColourTable colours = ArgbColours(TestPalette());
    PagePixels before{};
    for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint8_t>(i * 5 + i / 640);
    const PagePixels page = ChangedPage(before);
    for (const auto& [scale, border] : {std::pair{2, 3}, std::pair{2, 4}, std::pair{3, 3}}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << ", border " << border);
        Window window(scale, border);
        ConvertRect(before, colours, WholePage, window.Picture());
        EXPECT_EQ(window.pixels, window.Expected(before, colours));
        PagePixels shown = before;
        PageChanges changes;
        ConvertChanges(page, shown, colours, window.Picture(), changes);
        EXPECT_EQ(window.pixels, window.Expected(page, colours));
    }
}

// Clear pixels leave the picture, opaque ones replace it, others blend;
// what lies past the page's edge is not drawn on the border.
TEST(PresentTest, AnOverlayBlendsOverTheScaledPictureWithinThePage) {
    Window window(2, 3);
    PagePixels black{};
    const ColourTable colours = ArgbColours(Palette{});
    ConvertRect(black, colours, WholePage, window.Picture());
    Canvas canvas(4, 1);
    canvas.pixels = {0x00FFFFFF, 0xFF102030, 0x80FFFFFF, 0xFFFFFFFF};
    LayOver(canvas, ScreenWidth - 3, 10, window.Picture());
    const auto square = [&](int pageX) {
        std::vector<uint32_t> pixels;
        for (int k = 0; k < 4; ++k) pixels.push_back(window.At(pageX * 2 + k % 2, 20 + k / 2));
        return pixels;
    };
    using Square = std::vector<uint32_t>;
    EXPECT_EQ(square(ScreenWidth - 3), Square(4, 0xFF000000));
    EXPECT_EQ(square(ScreenWidth - 2), Square(4, 0xFF102030));
    EXPECT_EQ(square(ScreenWidth - 1), Square(4, 0xFF808080));
    EXPECT_EQ(window.At(ScreenWidth * 2, 20), Marker);
}

}  // namespace
}  // namespace tinsel
