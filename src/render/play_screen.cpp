/*
 * Composes each frame of the play screen on the back page, from background to foreground, and lets
 * Update swap it to the front. DrawDisplay lays the full screen picture on both pages once;
 * DrawPlayfield then repaints just the field, the panels and the preview over it. Drawing also
 * moves the state on: the snow, ShrinkStep and CurtainOffset advance with the frames drawn, and
 * the end of a removal or of the curtain comes back as the result.
 */
#include "render/play_screen.h"

#include <string>

#include "render/pages.h"
#include "render/text.h"

namespace tinsel {

namespace {

constexpr int32_t CellSize = 24;
// 240 x 432 pixels, or 10 x 18 cells of 24. The snow wraps at the same 240 and 432, so those
// numbers must change together.
constexpr Rect PlayfieldWindow = {292, 24, 532, 456};
constexpr int32_t PreviewLeft = 565, PreviewTop = 22;
// From an offset of 0, the curtain reaches its top with the 54th drawing, as 54 * 8 = 432.
constexpr int32_t CurtainStep = 8, CurtainTop = 432;

// `type` counts from 0 here, unlike in the field's TypeMap.
const Image& BlockImage(const ImageSet& images, int32_t type, int32_t frame) {
    return images[OrnamentTypes[type].firstImage + frame];
}

// A number centred on a column, in the game's font.
void PrintCentred(RenderState& render, int32_t centre, int32_t y, int32_t value) {
    // Allows 16 pixels a character: a three-digit number starts 24 pixels left of the centre.
    const std::string text = std::to_string(value);
    Print(render, centre - 8 * static_cast<int32_t>(text.size()), y, text);
}

void DrawPiece(RenderState& render, const Piece& piece, int32_t left, int32_t top) {
    for (int i = 0; i < 4; ++i) {
        Draw(*render.BackSurface, left + CellSize * piece.Column[i], top + CellSize * piece.Row[i],
             true, BlockImage(render.Images, piece.Type[i], piece.Frame[i]));
    }
}

// The cells of the field; during a removal the marked ones wear away from
// all four sides, and in its last frame nothing is drawn while they vanish.
PlayScreenEnd DrawGrid(RenderState& render, Playfield& field, bool removing) {
    // Kept: the removal ends here, in the drawing, as the game always did it.
    if (removing && field.ShrinkStep >= ShrinkFrames) return PlayScreenEnd::RemovalWornAway;
    const int32_t s = field.ShrinkStep;
    Surface& back = *render.BackSurface;
    for (int32_t c = 0; c < Columns; ++c) {
        for (int32_t r = 0; r < Rows; ++r) {
            const int32_t type = field.TypeMap[c][r];
            if (type == 0) continue;
            // TypeMap keeps 0 for an empty cell, so its types are one higher than the index into
            // OrnamentTypes.
            const Image& image = BlockImage(render.Images, type - 1, field.FrameMap[c][r]);
            const int32_t x = PlayfieldWindow.left + CellSize * c;
            const int32_t y = PlayfieldWindow.top + CellSize * r;
            if (removing && field.RemoveMap[c][r] == 1) {
                // At step 3 the source runs from (3, 3) to (21, 21) and lands 3 pixels in from the
                // cell's corner, so what is left stays in place.
                DrawPart(back, x + s, y + s, true, {s, s, CellSize - s, CellSize - s}, image);
            } else {
                Draw(back, x, y, true, image);
            }
        }
    }
    // Counted after the loops, so that all marked cells wear by the same amount in a frame.
    if (removing) ++field.ShrinkStep;
    return PlayScreenEnd::None;
}

PlayScreenEnd DrawCurtain(RenderState& render) {
    Surface& back = *render.BackSurface;
    back.ClipRect = PlayfieldWindow;
    // The picture's top edge starts at the window's bottom and climbs 8 pixels a frame; the clip
    // rectangle cuts off what hangs below the window.
    Draw(back, PlayfieldWindow.left, PlayfieldWindow.bottom - render.CurtainOffset, true,
         render.Images[CurtainImage]);
    back.ClipRect = WholeScreen;
    render.CurtainOffset += CurtainStep;
    // Kept: the curtain's end is found in its drawing, too.
    return render.CurtainOffset >= CurtainTop ? PlayScreenEnd::CurtainUp : PlayScreenEnd::None;
}

void SnowFlakes(RenderState& render, Random& random) {
    Surface& back = *render.BackSurface;
    back.ClipRect = PlayfieldWindow;
    for (int i = 0; i < SnowFlakeCount; ++i) {
        int32_t& x = render.SnowX[i];
        int32_t& y = render.SnowY[i];
        // Adding 240 before the remainder keeps a step past the left edge from going negative:
        // from x = 0 with a remainder of 4, 0 + 2 - 4 + 240 gives 238. Each flake takes two draws,
        // x before y, so a frame uses 400 from `random`.
        x = (x + 2 - random.Draw() % 5 + 240) % 240;
        y = (y + random.Draw() % 4 + 432) % 432;
        Draw(back, PlayfieldWindow.left + x, PlayfieldWindow.top + y, false,
             render.Images[SnowFlakeImage]);
    }
    back.ClipRect = WholeScreen;
}

}  // namespace

void DrawDisplay(RenderState& render, Video& video) {
    Draw(*render.BackSurface, 0, 0, false, render.Images[ScreenImage]);
    Update(render, video);
    // Update has swapped the pages, so this reaches the other one.
    Draw(*render.BackSurface, 0, 0, false, render.Images[ScreenImage]);
}

PlayScreenEnd DrawPlayfield(RenderState& render, Video& video, Random& random, Playfield& field,
                            PlayScreenLayer layer) {
    Surface& back = *render.BackSurface;
    // Opaque, like the panels below, so it wipes what an earlier frame left on this page.
    Draw(back, PlayfieldWindow.left, PlayfieldWindow.top, false, render.Images[PlayfieldImage]);
    SnowFlakes(render, random);
    Draw(back, 131, 14, false, render.Images[ScoreImage]);
    PrintCentred(render, 195, 16, field.Score);
    Draw(back, 212, 83, false, render.Images[LevelImage]);
    PrintCentred(render, 228, 85, field.Level);
    if (layer == PlayScreenLayer::FallingPiece) {
        DrawPiece(render, field.Blocks, PlayfieldWindow.left, PlayfieldWindow.top);
    }
    PlayScreenEnd end = DrawGrid(render, field, layer == PlayScreenLayer::Removal);
    Draw(back, PreviewLeft, PreviewTop, false, render.Images[PreviewImage]);
    DrawPiece(render, field.NextBlocks, PreviewLeft, PreviewTop);
    back.ClipRect = WholeScreen;
    // Comes after the blocks so that it covers them, and its result replaces the one from
    // DrawGrid.
    if (layer == PlayScreenLayer::Curtain) end = DrawCurtain(render);
    Update(render, video);
    return end;
}

}  // namespace tinsel
