// The playfield and the falling piece: reset, move, turn, fall, land, animate.
#include "game/playfield.h"

namespace tinsel {

namespace {

// Where blocks 0..3 of a piece sit in its square: clockwise from top left.
constexpr std::array<int32_t, 4> SquareColumn = {0, 1, 1, 0};
constexpr std::array<int32_t, 4> SquareRow = {0, 0, 1, 1};
// The piece is two columns wide, so it starts in columns 4 and 5, the middle two of the ten.
constexpr int32_t SpawnColumn = 4;
// The piece under control lands with its lower blocks in this row at the latest.
constexpr int32_t LowestPieceRow = 16;

// Writes the piece into the grid where it stands and loads the tables' row for the level. Level
// must be 1 or more, as the tables are read at Level - 1.
Move Land(Playfield& field) {
    Piece& blocks = field.Blocks;
    for (int i = 0; i < 4; ++i) {
        // The grid stores type + 1, so that 0 can mean an empty cell; Animate takes the 1 off
        // again.
        field.TypeMap[blocks.Column[i]][blocks.Row[i]] = blocks.Type[i] + 1;
        field.FrameMap[blocks.Column[i]][blocks.Row[i]] = blocks.Frame[i];
    }
    field.Landed += 1;
    field.Score += PointsPerLanding;
    Move move = Move::Landed;
    // Settled before the tables are read: the tenth landing at level 1 loads level 2's row at
    // once, types 1 to 4.
    if (field.Level < MaxLevel && field.Landed == LevelReachedAt[field.Level]) {
        field.Level += 1;
        move = Move::LevelUp;
    }
    field.DropInterval = LevelDropInterval[field.Level - 1];
    field.TypeCount = LevelTypeCount[field.Level - 1];
    field.TypeBase = LevelTypeBase[field.Level - 1];
    return move;
}

}  // namespace

// FrameMap keeps its old values: Land and FallBlocks write a cell's frame together with its type.
void ResetTypeMap(Playfield& field) {
    for (auto& column : field.TypeMap) column.fill(0);
}

// In a fresh Playfield the next piece is all zeros, so the first call only puts four type 0 blocks
// into one cell. The first drawn piece comes into play with the second call.
int32_t ResetBlocks(Playfield& field, Random& random) {
    Piece& blocks = field.Blocks;
    Piece& next = field.NextBlocks;
    for (int i = 0; i < 4; ++i) {
        blocks.Column[i] = next.Column[i] + SpawnColumn;
        blocks.Row[i] = next.Row[i];
        blocks.Type[i] = next.Type[i];
        blocks.Frame[i] = next.Frame[i];
    }
    for (int i = 0; i < 4; ++i) {
        next.Column[i] = SquareColumn[i];
        next.Row[i] = SquareRow[i];
    }
    for (int i = 0; i < 4; ++i) {
        // Types count from 0 here: level 5 has base 4 and count 4, which gives 4 to 7. The frame
        // is drawn after the type because its range depends on it.
        next.Type[i] = field.TypeBase + random.Below(field.TypeCount);
        next.Frame[i] = random.Below(FrameCount[next.Type[i]]);
    }
    int32_t taken = 0;
    for (int i = 0; i < 4; ++i) {
        if (field.TypeMap[blocks.Column[i]][blocks.Row[i]] != 0) ++taken;
    }
    return taken;
}

Move MoveBlocks(Playfield& field, int32_t columnStep, int32_t rowStep) {
    const auto& types = field.TypeMap;
    Piece& blocks = field.Blocks;
    for (int i = 0; i < 4; ++i) {
        const int32_t column = blocks.Column[i] + columnStep;
        // Looks at the cell the block would reach by both steps together. This runs before the
        // lowest row is checked, so rowStep may be at most 1: from row 16 it reads row 17, the
        // grid's last.
        if (column < 0 || column >= Columns || types[column][blocks.Row[i] + rowStep] != 0) {
            columnStep = 0;
        }
    }
    bool fits = true;
    for (int i = 0; i < 4; ++i) {
        const int32_t row = blocks.Row[i] + rowStep;
        // Tests the columns the piece is in now, so a block straight below lands it even when the
        // sideways step was free.
        if (row > LowestPieceRow || types[blocks.Column[i]][row] != 0) fits = false;
    }
    if (!fits) return Land(field);
    for (int i = 0; i < 4; ++i) {
        blocks.Column[i] += columnStep;
        blocks.Row[i] += rowStep;
    }
    // Kept: a sideways move the wall or a block stopped scores all the same.
    field.Score += PointsPerMove;
    return columnStep != 0 ? Move::Sideways : Move::Stayed;
}

// Each block takes the place of the one after it, a clockwise step: block 0 goes from top left to
// top right on the first turn. The four cells stay the same, so no collision test is needed.
void TurnBlocks(Playfield& field) {
    Piece& blocks = field.Blocks;
    const int32_t column0 = blocks.Column[0], row0 = blocks.Row[0];
    for (int i = 0; i < 3; ++i) {
        blocks.Column[i] = blocks.Column[i + 1];
        blocks.Row[i] = blocks.Row[i + 1];
    }
    blocks.Column[3] = column0;
    blocks.Row[3] = row0;
}

bool FallBlocks(Playfield& field) {
    bool moved = false;
    for (int column = 0; column < Columns; ++column) {
        auto& types = field.TypeMap[column];
        auto& frames = field.FrameMap[column];
        // Going upwards, a cell just vacated is filled by the block above it, so a whole stack
        // drops together by one row. Going downwards would carry a block through the entire gap in
        // one call.
        for (int row = Rows - 1; row >= 1; --row) {
            if (types[row] != 0) continue;
            types[row] = types[row - 1];
            frames[row] = frames[row - 1];
            types[row - 1] = 0;
            if (types[row] != 0) moved = true;
        }
    }
    return moved;
}

void Animate(Playfield& field) {
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const int32_t type = field.TypeMap[column][row];
            int32_t& frame = field.FrameMap[column][row];
            if (type != 0) frame = (frame + 1) % FrameCount[type - 1];
        }
    }
    for (Piece* piece : {&field.Blocks, &field.NextBlocks}) {
        for (int i = 0; i < 4; ++i) {
            piece->Frame[i] = (piece->Frame[i] + 1) % FrameCount[piece->Type[i]];
        }
    }
}

}  // namespace tinsel
