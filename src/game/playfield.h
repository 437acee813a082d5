// The playfield: the grid of landed blocks, the falling piece and the next
// one, the game's counters, and the rules that move them.
#pragma once

#include <array>
#include <cstdint>

#include "game/random.h"
#include "game/rules.h"

namespace tinsel {

// A piece of four blocks as parallel arrays; block 0..3 walk clockwise round
// the piece's 2 x 2 square, starting top left.
struct Piece {
    std::array<int32_t, 4> Column{}, Row{}, Type{}, Frame{};
};

template <typename T>
using Grid = std::array<std::array<T, Rows>, Columns>;  // [column][row]

struct Playfield {
    Grid<int32_t> TypeMap{};
    Grid<int32_t> FrameMap{};
    Grid<uint8_t> RemoveMap{};
    Piece Blocks, NextBlocks;
    int32_t Score = 0, Level = 0, Landed = 0, DropInterval = 0, TypeBase = 0, TypeCount = 0;
    int32_t ShrinkStep = 0;  // how far the marked blocks have worn away
};

// How a move of the falling piece ended.
enum class Move {
    Stayed,    // moved down, or not at all
    Sideways,  // moved a column
    Landed,    // could not go on and came to rest in the field
    LevelUp,   // came to rest and reached the next level
};

void ResetTypeMap(Playfield& field);
// Brings the next piece into play and draws a new next one. Returns how many
// of the piece's cells were taken already: any at all ends the game.
int32_t ResetBlocks(Playfield& field, Random& random);
// A blocked column step is dropped; a blocked row step lands the piece.
Move MoveBlocks(Playfield& field, int32_t columnStep, int32_t rowStep);
void TurnBlocks(Playfield& field);
// Every block with room below falls a row; false once none did.
bool FallBlocks(Playfield& field);
void Animate(Playfield& field);

// Marks the shapes of four or more in RemoveMap and scores them; returns how
// many it found.
int32_t RemoveBlocks(Playfield& field);
// Empties the marked cells once they have worn away.
void FinishRemoval(Playfield& field);

}  // namespace tinsel
