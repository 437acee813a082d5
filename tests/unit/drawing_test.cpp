// Copying images onto a page: the transparent colour, the clip rectangle and
// source rectangles.
#include <gtest/gtest.h>

#include "render/surface.h"

namespace tinsel {
namespace {

// An image whose pixel (x, y) is 100 + x + y.
Image Numbered(int32_t width, int32_t height) {
    Image image{width, height, "test", {}, 17};
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x)
            image.pixels.push_back(static_cast<uint8_t>(100 + x + y));
    }
    return image;
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override { Erase(surface, 5); }
    int Changed() const {
        int changed = 0;
        for (uint8_t pixel : surface.pixels) changed += pixel != 5;
        return changed;
    }
    Surface surface;
};

TEST_F(DrawingTest, OnlyTheTransparentColourIsSkipped) {
    Image block{2, 1, "block", {0, 17}, 17};
    Draw(surface, 10, 10, true, block);
    EXPECT_EQ(surface.At(10, 10), 0);  // black stays black
    EXPECT_EQ(surface.At(11, 10), 5);  // the key lets the page show
    Draw(surface, 10, 10, false, block);
    EXPECT_EQ(surface.At(11, 10), 17);
}

TEST_F(DrawingTest, ImagesAreCutAtEveryEdgeOfTheClipRectangle) {
    const Image glyph = Numbered(16, 36);
    Draw(surface, -8, 0, false, glyph);  // the right half shows
    EXPECT_EQ(surface.At(0, 0), 108);
    EXPECT_EQ(surface.At(7, 35), 100 + 15 + 35);
    EXPECT_EQ(Changed(), 8 * 36);

    SetUp();
    Draw(surface, 640, 0, false, glyph);
    Draw(surface, 0, 480, false, glyph);
    Draw(surface, -16, -36, false, glyph);
    EXPECT_EQ(Changed(), 0);

    // Overlapping by the last column or the last row draws exactly that.
    Draw(surface, -15, 100, false, glyph);
    EXPECT_EQ(Changed(), 36);
    EXPECT_EQ(surface.At(0, 100), 115);
    SetUp();
    Draw(surface, 624, 479, false, glyph);
    EXPECT_EQ(Changed(), 16);
    EXPECT_EQ(surface.At(624, 479), 100);

    SetUp();
    surface.ClipRect = {292, 24, 532, 456};
    Draw(surface, 290, 440, false, glyph);
    EXPECT_EQ(Changed(), 14 * 16);
    EXPECT_EQ(surface.At(292, 440), 102);
    EXPECT_EQ(surface.At(291, 440), 5);
    EXPECT_EQ(surface.At(292, 456), 5);
}

TEST_F(DrawingTest, DrawPartCopiesTheSourceRectangleAndIgnoresTheClip) {
    const Image block = Numbered(24, 24);
    surface.ClipRect = {0, 0, 1, 1};
    DrawPart(surface, 303, 29, false, {11, 11, 13, 13}, block);
    EXPECT_EQ(Changed(), 4);
    EXPECT_EQ(surface.At(303, 29), 100 + 11 + 11);
    EXPECT_EQ(surface.At(304, 30), 100 + 12 + 12);
}

}  // namespace
}  // namespace tinsel
