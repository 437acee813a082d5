// The play screen: the panels, the field, the pieces, the snow, the curtain.
#include <string>

#include "app/game.h"

namespace tinsel {

namespace {

constexpr int32_t CellSize = 24;
constexpr Rect PlayfieldWindow = {292, 24, 532, 456};
constexpr int32_t PreviewLeft = 565, PreviewTop = 22;
constexpr int32_t ScreenImage = 13, PlayfieldImage = 14, LevelImage = 15, PreviewImage = 16,
                  ScoreImage = 17, SnowFlakeImage = 18, CurtainImage = 19;

const Image& BlockImage(const std::array<Image, ImageCount>& images, int32_t type, int32_t frame) {
    return images[OrnamentTypes[type].firstImage + frame];
}

// A number centred on a column, in the game's font.
void PrintCentred(Game& game, int32_t centre, int32_t y, int32_t value) {
    const std::string text = std::to_string(value);
    game.Print(centre - 8 * static_cast<int32_t>(text.size()), y, text);
}

}  // namespace

void Game::DrawDisplay() {
    Draw(*Render.BackSurface, 0, 0, false, Render.Images[ScreenImage]);
    Update();
    Draw(*Render.BackSurface, 0, 0, false, Render.Images[ScreenImage]);
}

void Game::DrawPlayfield() {
    Surface& back = *Render.BackSurface;
    Draw(back, PlayfieldWindow.left, PlayfieldWindow.top, false, Render.Images[PlayfieldImage]);
    SnowFlakes();
    Draw(back, 131, 14, false, Render.Images[ScoreImage]);
    PrintCentred(*this, 195, 16, Score);
    Draw(back, 212, 83, false, Render.Images[LevelImage]);
    PrintCentred(*this, 228, 85, Level);
    if (GameState == gsDropping) DrawPiece(Blocks, PlayfieldWindow.left, PlayfieldWindow.top);
    DrawGrid();
    Draw(back, PreviewLeft, PreviewTop, false, Render.Images[PreviewImage]);
    DrawPiece(NextBlocks, PreviewLeft, PreviewTop);
    back.ClipRect = WholeScreen;
    if (GameState == gsCurtain) DrawCurtain();
    Update();
}

void Game::DrawPiece(const Piece& piece, int32_t left, int32_t top) {
    for (int i = 0; i < 4; ++i) {
        Draw(*Render.BackSurface, left + CellSize * piece.Column[i], top + CellSize * piece.Row[i],
             true, BlockImage(Render.Images, piece.Type[i], piece.Frame[i]));
    }
}

// The cells of the field; during a removal the marked ones wear away from
// all four sides, and in its last frame nothing is drawn while they vanish.
void Game::DrawGrid() {
    const bool removing = GameState == gsRemoving;
    // Kept: the removal ends here, in the drawing, as the game always did it.
    if (removing && ShrinkStep >= ShrinkFrames) {
        FinishRemoval();
        return;
    }
    const int32_t s = ShrinkStep;
    for (int32_t c = 0; c < Columns; ++c) {
        for (int32_t r = 0; r < Rows; ++r) {
            const int32_t type = TypeMap[c][r];
            if (type == 0) continue;
            const Image& image = BlockImage(Render.Images, type - 1, FrameMap[c][r]);
            const int32_t x = PlayfieldWindow.left + CellSize * c;
            const int32_t y = PlayfieldWindow.top + CellSize * r;
            if (removing && RemoveMap[c][r] == 1) {
                DrawPart(*Render.BackSurface, x + s, y + s, true,
                         {s, s, CellSize - s, CellSize - s}, image);
            } else {
                Draw(*Render.BackSurface, x, y, true, image);
            }
        }
    }
    if (removing) ++ShrinkStep;
}

void Game::DrawCurtain() {
    Surface& back = *Render.BackSurface;
    back.ClipRect = PlayfieldWindow;
    Draw(back, PlayfieldWindow.left, PlayfieldWindow.bottom - Render.CurtainOffset, true,
         Render.Images[CurtainImage]);
    back.ClipRect = WholeScreen;
    Render.CurtainOffset += 8;
    // Kept: the curtain's end is found in its drawing, too.
    if (Render.CurtainOffset >= 432) GameState = gsScoreCheck;
}

void Game::SnowFlakes() {
    Surface& back = *Render.BackSurface;
    back.ClipRect = PlayfieldWindow;
    for (int i = 0; i < SnowFlakeCount; ++i) {
        Render.SnowX[i] = (Render.SnowX[i] + 2 - random.Draw() % 5 + 240) % 240;
        Render.SnowY[i] = (Render.SnowY[i] + random.Draw() % 4 + 432) % 432;
        Draw(back, PlayfieldWindow.left + Render.SnowX[i], PlayfieldWindow.top + Render.SnowY[i],
             false, Render.Images[SnowFlakeImage]);
    }
    back.ClipRect = WholeScreen;
}

}  // namespace tinsel
