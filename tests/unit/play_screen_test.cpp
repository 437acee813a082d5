// What the play screen and the bitmap text put where.
#include "game_fixture.h"

namespace tinsel {
namespace {

// Compares drawn pictures pixel by pixel with the images they are made of. The fixture starts a
// game before each test; a test then sets up what it needs, such as a state, a field or a curtain
// offset, before it calls DrawPlayfield, because the draw also moves the game on. A drawn frame is
// read from FrontSurface, and text printed without a frame from BackSurface. Field cells are 24
// pixels square, so column 9, row 17 starts at 292 + 216 = 508, 24 + 408 = 432.
constexpr int32_t FieldLeft = 292, FieldTop = 24;
// The first frame's image of each block type, as the catalogue gives it.
constexpr int32_t FirstImage[] = {69, 86, 112, 131, 161, 177, 193, 210};

class PlayScreenTest : public GameTest {
protected:
    // This overrides the set-up of GameTest, which runs only because it is called here.
    void SetUp() override {
        GameTest::SetUp();
        StartPlaying();
    }
    // Whether the page shows the image at (x, y): every pixel that is not the
    // image's transparent colour matches.
    static bool Shows(const Surface& page, int32_t x, int32_t y, const Image& image) {
        // Clear pixels are skipped, so whatever lies behind the image does not matter. An image
        // with no visible pixel would match anywhere, so a check that something is not shown needs
        // an image with visible pixels.
        for (int32_t row = 0; row < image.height; ++row) {
            for (int32_t column = 0; column < image.width; ++column) {
                const uint8_t pixel = image.At(column, row);
                if (pixel != image.transparentColor && page.At(x + column, y + row) != pixel)
                    return false;
            }
        }
        return true;
    }
    // Letters run from image 43 ('a' is 97 - 54) to 68 ('z'), digits from 31 ('0' is 48 - 17) to
    // 40. Pass lower-case letters and digits only: 'A' would take the digits' branch and give 65 -
    // 17 = 48, the image of 'f'.
    const Image& Glyph(char c) const { return game->Render.Images[c >= 'a' ? c - 54 : c - 17]; }
};

TEST_F(PlayScreenTest, PrintMapsCharactersToGlyphCells) {
    Erase(*game->Render.BackSurface, 3);
    Print(*game, 100, 50, "A b");
    EXPECT_TRUE(Shows(*game->Render.BackSurface, 100, 50, Glyph('a')));
    EXPECT_TRUE(Shows(*game->Render.BackSurface, 132, 50, Glyph('b')));
    // Each character moves on 16 pixels: 'A' at 100, the blank at 116, 'b' at 132. The blank's
    // cell, 36 rows high, must keep the colour 3 it was erased with.
    for (int32_t y = 50; y < 86; ++y) {
        for (int32_t x = 116; x < 132; ++x) ASSERT_EQ(game->Render.BackSurface->At(x, y), 3);
    }
    Erase(*game->Render.BackSurface, 3);
    // Characters without a glyph leave no mark, so the whole page must still be colour 3.
    Print(*game, 0, 0, std::string("+&\xC9\xE9 \"?@[_{~", 12));
    for (uint8_t pixel : game->Render.BackSurface->pixels) ASSERT_EQ(pixel, 3);
    EXPECT_EQ(&Glyph('0'), &game->Render.Images[31]);
    EXPECT_EQ(&Glyph('9'), &game->Render.Images[40]);
}

TEST_F(PlayScreenTest, ScoreAndLevelAreCentredOnTheirPanels) {
    game->DrawPlayfield();
    const Surface& shown = *game->Render.FrontSurface;
    // The score panel spans 131 to 259, its middle at 195, so one 16-pixel digit starts at 195 - 8
    // = 187. The eight digits below are 128 wide and start at 195 - 64 = 131, the panel's left
    // edge.
    EXPECT_TRUE(Shows(shown, 187, 16, Glyph('0')));
    EXPECT_TRUE(Shows(shown, 220, 85, Glyph('1')));
    SetScore(*game, 12345678);
    ReachLevel(*game, 25);
    game->DrawPlayfield();
    // FrontSurface is asked for again after the second draw: it is a pointer, and `shown` stays
    // bound to the page it named before.
    EXPECT_TRUE(Shows(*game->Render.FrontSurface, 131, 16, Glyph('1')));
    // The level panel's middle is 212 + 16 = 228, so "25" starts at 212 and its second digit at
    // 228.
    EXPECT_TRUE(Shows(*game->Render.FrontSurface, 243 - 15, 85, Glyph('5')));
}

// The three panels at their places, where no digit covers them, and the
// preview's blocks on its panel, each in its cell.
TEST_F(PlayScreenTest, PanelsAndPreviewStandWhereTheRulesPutThem) {
    game->DrawPlayfield();
    const Surface& shown = *game->Render.FrontSurface;
    struct Panel {
        int32_t image, left, top, width, height;
        Rect digit;  // the cell of the one digit printed on it, if any
    };
    const Panel panels[] = {
        {17, 131, 14, 128, 40, {187, 16, 203, 52}},  // the score, 0
        {15, 212, 83, 32, 40, {220, 85, 236, 121}},  // the level, 1
        {16, 565, 22, 48, 48, {0, 0, 0, 0}},         // the preview
    };
    const Piece& next = game->Field.NextBlocks;
    for (const Panel& panel : panels) {
        const Image& image = game->Render.Images[panel.image];
        ASSERT_EQ(image.width, panel.width);
        ASSERT_EQ(image.height, panel.height);
        for (int32_t y = panel.top; y < panel.top + panel.height; ++y) {
            for (int32_t x = panel.left; x < panel.left + panel.width; ++x) {
                const Rect& d = panel.digit;
                // The digit's cell is left out, as its glyph hides part of the panel. The
                // preview's empty rectangle contains no point, so nothing of that panel is
                // skipped.
                if (x >= d.left && x < d.right && y >= d.top && y < d.bottom) continue;
                uint8_t expected = image.At(x - panel.left, y - panel.top);
                if (panel.image == 16) {
                    for (int block = 0; block < 4; ++block) {
                        const int32_t bx = 565 + 24 * next.Column[block];
                        const int32_t by = 22 + 24 * next.Row[block];
                        // Only a block whose cell holds this point can change what is expected. A
                        // block in column 1, for example, covers x from 565 + 24 = 589 up to 612.
                        if (x < bx || x >= bx + 24 || y < by || y >= by + 24) continue;
                        const Image& frame =
                            game->Render.Images[FirstImage[next.Type[block]] + next.Frame[block]];
                        const uint8_t pixel = frame.At(x - bx, y - by);
                        // Colour 17 is clear in block images, so the panel's own pixel stays
                        // expected there.
                        if (pixel != 17) expected = pixel;
                    }
                }
                ASSERT_EQ(shown.At(x, y), expected)
                    << "image " << panel.image << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(PlayScreenTest, BothPagesHoldTheFixedPicture) {
    // The column at x = 50 is left of the panels and the field, so only the fixed picture should
    // be there. Both pages are checked because either may be the one in front.
    for (const Surface& page : game->Render.Pages) {
        for (int32_t y = 60; y < 480; ++y)
            ASSERT_EQ(page.At(50, y), game->Render.Images[13].At(50, y));
    }
}

TEST_F(PlayScreenTest, MarkedBlocksWearAwayFromAllSides) {
    LoadField(*game, {"11........", "11........"});
    EnterState(*game, gsRemoving);
    MarkForRemoval(*game, 0, 17);
    SetShrinkStep(*game, 5);
    // FrameMap is indexed by column first, then row: this is the marked block in the bottom left
    // cell.
    const Image& frame = game->Render.Images[FirstImage[0] + game->Field.FrameMap[0][17]];
    game->DrawPlayfield();
    // The frame is drawn with step 5 and the step moves on afterwards, so the pixels below are
    // judged by 5 and not by 6.
    EXPECT_EQ(game->Field.ShrinkStep, 6);
    const Surface& shown = *game->Render.FrontSurface;
    const int32_t x = FieldLeft, y = FieldTop + 17 * 24;
    int inside = 0, outside = 0;
    for (int32_t row = 0; row < 24; ++row) {
        for (int32_t column = 0; column < 24; ++column) {
            const uint8_t pixel = frame.At(column, row);
            if (pixel == 17) continue;
            // Step 5 takes five pixels off each side and leaves rows and columns 5 to 18, a square
            // of 14.
            const bool kept = row >= 5 && row < 19 && column >= 5 && column < 19;
            (kept ? inside : outside) += shown.At(x + column, y + row) == pixel;
            if (kept) {
                EXPECT_EQ(shown.At(x + column, y + row), pixel);
            }
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_LT(outside, 10);  // the worn ring shows the sky, bar a chance snowflake
    // The neighbour in column 1 was not marked and must still be whole.
    EXPECT_TRUE(Shows(shown, FieldLeft + 24, y,
                      game->Render.Images[FirstImage[0] + game->Field.FrameMap[1][17]]));
}

TEST_F(PlayScreenTest, LastCurtainFrameHasItsTopEightPixelsBelowTheField) {
    EnterState(*game, gsCurtain);
    // At offset 424 the curtain's top is at 24 + 432 - 424 = 32. Its rows 0 to 423 then fit above
    // the field's lower edge at 456. Drawing this frame also ends the curtain state.
    SetCurtainOffset(*game, 424);
    game->DrawPlayfield();
    EXPECT_EQ(game->GameState, gsScoreCheck);
    const Image& curtain = game->Render.Images[19];
    const Surface& shown = *game->Render.FrontSurface;
    for (int32_t y = 32; y < 456; ++y) {
        for (int32_t x = 0; x < 240; ++x) {
            const uint8_t pixel = curtain.At(x, y - 32);
            if (pixel != curtain.transparentColor) {
                ASSERT_EQ(shown.At(FieldLeft + x, y), pixel);
            }
        }
    }
    // Nothing of it below the window.
    for (int32_t x = 292; x < 532; ++x)
        ASSERT_EQ(shown.At(x, 460), game->Render.Images[13].At(x, 460));
}

TEST_F(PlayScreenTest, FlakeInTheLastCornerShowsOnePixel) {
    // Aim every flake so that its move this frame takes it to column 239, row 431.
    Random next = game->random;
    // `next` is a copy, so it foretells the game's draws without using them up, provided nothing
    // else draws before the frame. Each flake takes its dx first, -2 to 2, then its dy, 0 to 3.
    // With dx = -1 a flake starts at (239 + 1 + 240) % 240 = 0 and wraps round to 239.
    for (int i = 0; i < SnowFlakeCount; ++i) {
        const int32_t dx = 2 - next.Draw() % 5;
        const int32_t dy = next.Draw() % 4;
        PlaceSnowFlake(*game, i, (239 - dx + 240) % 240, (431 - dy + 432) % 432);
    }
    // An empty field leaves no block to cover the corner.
    ResetTypeMap(*game);
    EnterState(*game, gsFalling);
    game->DrawPlayfield();
    const Surface& shown = *game->Render.FrontSurface;
    EXPECT_EQ(game->Render.SnowX[0], 239);
    // Column 239, row 431 is the page's 292 + 239 = 531, 24 + 431 = 455. Only the flake's first
    // pixel fits there; the picture's own pixels must show to the right and below.
    EXPECT_EQ(shown.At(531, 455), game->Render.Images[18].At(0, 0));
    EXPECT_EQ(shown.At(532, 455), game->Render.Images[13].At(532, 455));
    EXPECT_EQ(shown.At(531, 456), game->Render.Images[13].At(531, 456));
}

TEST_F(PlayScreenTest, FallingPieceIsDrawnOnlyWhileDropping) {
    // With no blocks lying in the field, only the falling piece can put this image at its place.
    ResetTypeMap(*game);
    const Piece& piece = game->Field.Blocks;
    const Image& block = game->Render.Images[FirstImage[piece.Type[0]] + piece.Frame[0]];
    const int32_t x = FieldLeft + 24 * piece.Column[0], y = FieldTop + 24 * piece.Row[0];
    game->DrawPlayfield();
    EXPECT_TRUE(Shows(*game->Render.FrontSurface, x, y, block));
    EnterState(*game, gsMatching);
    game->DrawPlayfield();
    EXPECT_FALSE(Shows(*game->Render.FrontSurface, x, y, block));
}

}  // namespace
}  // namespace tinsel
