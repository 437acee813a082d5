// The playfield and the falling piece: reset, move, turn, fall, land, animate.
#include "app/game.h"

namespace tinsel {

namespace {

// Where blocks 0..3 of a piece sit in its square: clockwise from top left.
constexpr std::array<int32_t, 4> SquareColumn = {0, 1, 1, 0};
constexpr std::array<int32_t, 4> SquareRow = {0, 0, 1, 1};
constexpr int32_t SpawnColumn = 4;
// The piece under control lands with its lower blocks in this row at the latest.
constexpr int32_t LowestPieceRow = 16;

}  // namespace

void Game::ResetTypeMap() {
    for (auto& column : TypeMap) column.fill(0);
}

void Game::ResetBlocks() {
    for (int i = 0; i < 4; ++i) {
        Blocks.Column[i] = NextBlocks.Column[i] + SpawnColumn;
        Blocks.Row[i] = NextBlocks.Row[i];
        Blocks.Type[i] = NextBlocks.Type[i];
        Blocks.Frame[i] = NextBlocks.Frame[i];
    }
    for (int i = 0; i < 4; ++i) {
        NextBlocks.Column[i] = SquareColumn[i];
        NextBlocks.Row[i] = SquareRow[i];
    }
    for (int i = 0; i < 4; ++i) {
        NextBlocks.Type[i] = TypeBase + random.Below(TypeCount);
        NextBlocks.Frame[i] = random.Below(FrameCount[NextBlocks.Type[i]]);
    }
    // Every taken cell sounds once; the game ends at the first of them.
    for (int i = 0; i < 4; ++i) {
        if (TypeMap[Blocks.Column[i]][Blocks.Row[i]] != 0) {
            GameState = gsGameOverStart;
            PlaySample(5);
        }
    }
}

void Game::MoveBlocks(int32_t columnStep, int32_t rowStep) {
    for (int i = 0; i < 4; ++i) {
        const int32_t column = Blocks.Column[i] + columnStep;
        if (column < 0 || column >= Columns || TypeMap[column][Blocks.Row[i] + rowStep] != 0) {
            columnStep = 0;
        }
    }
    bool fits = true;
    for (int i = 0; i < 4; ++i) {
        const int32_t row = Blocks.Row[i] + rowStep;
        if (row > LowestPieceRow || TypeMap[Blocks.Column[i]][row] != 0) fits = false;
    }
    if (!fits) {
        Land();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        Blocks.Column[i] += columnStep;
        Blocks.Row[i] += rowStep;
    }
    Score += PointsPerMove;
    if (columnStep != 0) PlaySample(1);
}

void Game::Land() {
    for (int i = 0; i < 4; ++i) {
        TypeMap[Blocks.Column[i]][Blocks.Row[i]] = Blocks.Type[i] + 1;
        FrameMap[Blocks.Column[i]][Blocks.Row[i]] = Blocks.Frame[i];
    }
    Landed += 1;
    GameState = gsFalling;
    Score += PointsPerLanding;
    if (Level < MaxLevel && Landed == LevelReachedAt[Level]) {
        Level += 1;
        PlaySample(4);
    }
    DropInterval = LevelDropInterval[Level - 1];
    TypeCount = LevelTypeCount[Level - 1];
    TypeBase = LevelTypeBase[Level - 1];
}

void Game::TurnBlocks() {
    const int32_t column0 = Blocks.Column[0], row0 = Blocks.Row[0];
    for (int i = 0; i < 3; ++i) {
        Blocks.Column[i] = Blocks.Column[i + 1];
        Blocks.Row[i] = Blocks.Row[i + 1];
    }
    Blocks.Column[3] = column0;
    Blocks.Row[3] = row0;
}

void Game::FallBlocks() {
    bool moved = false;
    for (int column = 0; column < Columns; ++column) {
        auto& types = TypeMap[column];
        auto& frames = FrameMap[column];
        for (int row = Rows - 1; row >= 1; --row) {
            if (types[row] != 0) continue;
            types[row] = types[row - 1];
            frames[row] = frames[row - 1];
            types[row - 1] = 0;
            if (types[row] != 0) moved = true;
        }
    }
    if (!moved) GameState = gsMatching;
}

void Game::Animate() {
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const int32_t type = TypeMap[column][row];
            if (type != 0)
                FrameMap[column][row] = (FrameMap[column][row] + 1) % FrameCount[type - 1];
        }
    }
    for (Piece* piece : {&Blocks, &NextBlocks}) {
        for (int i = 0; i < 4; ++i) {
            piece->Frame[i] = (piece->Frame[i] + 1) % FrameCount[piece->Type[i]];
        }
    }
}

}  // namespace tinsel
