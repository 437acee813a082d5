// Turning a page into the texture's pixels: where it changed, and converted.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/page_conversion.h"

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

TEST(PresentTest, ConvertingOnlyWhereThePageChangedGivesTheWholeConversion) {
    const ColourTable colours = ArgbColours(TestPalette());
    EXPECT_EQ(colours[1], 0xFF01FE00u);

    PagePixels shown{};
    Texture texture = WholeConversion(shown, colours);
    const PagePixels page = ChangedPage(shown);
    PageChanges changes;
    FindChanges(page, shown, changes);
    EXPECT_EQ(changes.spans, 10);  // pixels 0 and 15 share a span
    EXPECT_EQ(shown, page);
    const std::vector<PageRect> expected = {
        {0, 0, 32, 16},     {16, 16, 16, 32},  {320, 96, 16, 16}, {0, 160, 16, 16},
        {592, 160, 16, 16}, {96, 176, 64, 16}, {624, 464, 16, 16}};
    EXPECT_EQ(std::vector<PageRect>(changes.rects.begin(), changes.rects.begin() + changes.count),
              expected);

    for (const PageRect& r : expected) {
        ConvertRect(page, colours, r,
                    {texture.data() + static_cast<size_t>(r.y) * (Pitch / 4) + r.x, Pitch});
    }
    EXPECT_EQ(texture, WholeConversion(page, colours));
    FindChanges(page, shown, changes);
    EXPECT_EQ(changes.count, 0);
}

// The changed spans alone, written into a texture that holds the page before,
// leave it as the new page converted whole; the window is told of rectangles
// in bands of four rows, runs of changes joined only across one span.
TEST(PresentTest, ConvertingTheChangedSpansBringsAKeptTextureUpToThePage) {
    const ColourTable colours = ArgbColours(TestPalette());
    PagePixels before{};
    for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint8_t>(i * 7 + i / 640);
    const PagePixels page = ChangedPage(before);

    PagePixels shown = before;
    Texture texture = WholeConversion(before, colours);
    PageChanges changes;
    ConvertChanges(page, shown, colours, {texture.data(), Pitch}, changes);
    EXPECT_EQ(shown, page);
    EXPECT_EQ(texture, WholeConversion(page, colours));
    EXPECT_EQ(changes.spans, 10);
    const std::vector<PageRect> expected = {
        {0, 0, 32, 4},     {16, 16, 16, 4},  {16, 32, 16, 4},   {320, 100, 16, 4}, {0, 160, 16, 4},
        {592, 160, 16, 4}, {96, 176, 16, 4}, {144, 176, 16, 4}, {624, 476, 16, 4}};
    EXPECT_EQ(std::vector<PageRect>(changes.rects.begin(), changes.rects.begin() + changes.count),
              expected);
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
        EXPECT_EQ(changes.spans, 10);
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
