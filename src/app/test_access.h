// Setting a game up in a state of the tests' choosing, in the rules' own words,
// and reading its field back as text. Tests, the soak and the benchmarks use
// it; the game never does (it is a library of its own, which the game does
// not link).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"

namespace tinsel {

// ---- A game for the rules ----

// A game in play on an empty field, as a new game starts, for the tests of the
// rules: built on blank pictures of the catalogue's sizes and without the
// start-up, it reads no file; its samples are heard by the mixer, none loaded.
// What it draws is blank, and nothing drawn feeds back into the rules.
std::unique_ptr<Game> GameInPlay(Platform& platform);

// Runs ticks until the state is `state` or `limit` ticks have passed; returns
// the ticks run.
int TickUntil(Game& game, int32_t state, int limit = 10000);

// ---- The field ----

// Fills the field from text rows, the last one given being the bottom row; the
// rows above are empty. '.' is an empty cell, '1'..'8' a block of type 0..7 at
// its first frame. Anything else throws std::invalid_argument.
void LoadField(Game& game, std::span<const std::string_view> rows);
void LoadField(Game& game, std::initializer_list<std::string_view> rows);
// The field as text, top row first, in the form LoadField takes.
std::vector<std::string> FieldRows(const Game& game);
// The animation frame of the block in a cell.
void SetCellFrame(Game& game, int32_t column, int32_t row, int32_t frame);
// Marks a cell for the removal, as a matching pass does.
void MarkForRemoval(Game& game, int32_t column, int32_t row);
// The cells marked for the removal.
int MarkedCells(const Game& game);

// The field emptied, as a new game empties it.
void ResetTypeMap(Game& game);
// Every block's animation one frame on, as each play-screen step begins.
void Animate(Game& game);

// ---- The falling piece ----

// Puts the falling piece with block 0 at (column, row): blocks 0..3 clockwise
// from the top left, of `types`; their frames stay as they were.
void PlacePiece(Game& game, int32_t column, int32_t row,
                std::array<int32_t, 4> types = {0, 1, 2, 3});
void SetPieceBlock(Game& game, int block, int32_t type, int32_t frame);
// The piece turned by the Up key, without its sound.
void TurnBlocks(Game& game);

// ---- The counters ----

// Puts the game in `state` as it stands: what the game does on its way into
// that state (a song, a counter set) is the test's to arrange.
void EnterState(Game& game, int32_t state);
void SetScore(Game& game, int32_t score);
// A game as it stands once `level` is reached: the landings that took it
// there and the level's speed and block types. A level outside 1..25 throws
// std::invalid_argument.
void ReachLevel(Game& game, int32_t level);
// `landed` landings so far at `level`, the level's speed and types as they were.
void SetLandings(Game& game, int32_t landed, int32_t level);
// The piece drops only by its keys for the next thousand ticks, longer than
// any test runs.
void HoldDrops(Game& game);
void SetShrinkStep(Game& game, int32_t step);
void SetCurtainOffset(Game& game, int32_t offset);

// ---- The screens ----

// One frame of a screen as its tick draws it, without the tick's song or state.
void Intro(Game& game);
void GetName(Game& game);
// Text in the game's font on its back page.
void Print(Game& game, int32_t x, int32_t y, std::string_view text);

void SetIntroScroll(Game& game, int32_t scroll);
void SetBandScroll(Game& game, int32_t scroll);
void SetTitleTicks(Game& game, int32_t ticks);
void PlaceSnowFlake(Game& game, int flake, int32_t x, int32_t y);

// ---- The high scores ----

void SetHiScore(Game& game, int rank, const HiScoreEntry& entry);
void SetHiScoreRank(Game& game, int32_t rank);
// The name as typed so far on the name entry.
void SetNameTyped(Game& game, std::string_view name);

}  // namespace tinsel
