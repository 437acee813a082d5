// The falling piece, landing, points, levels and gravity.
#include "rules_fixture.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {
namespace {

using ::testing::ElementsAre;

// Adds nothing to RulesTest but a suite name. RulesTest's SetUp builds a new game in play for each
// test, so score, field and landings do not carry over from one test to the next.
class PlayfieldTest : public RulesTest {};

// The level table as the rules give it, level 1 first.
struct LevelRow {
    // A level is entered when the count of landed pieces becomes reachedAt. Its piece types start
    // at typeBase and run for typeCount, so level 5 with 4 and 4 draws types 4 to 7.
    int32_t level, reachedAt, typeBase, typeCount, dropInterval;
};
// Sorted by level with no gaps, so level n sits at index n - 1 and the row before it is the level
// below. The row by row test further down depends on both.
constexpr LevelRow LevelTableRows[] = {
    {1, 0, 0, 4, 20},    {2, 10, 1, 4, 20},   {3, 20, 2, 4, 20},   {4, 30, 3, 4, 20},
    {5, 40, 4, 4, 20},   {6, 50, 3, 4, 19},   {7, 60, 2, 4, 19},   {8, 70, 1, 4, 19},
    {9, 80, 0, 5, 19},   {10, 90, 1, 5, 18},  {11, 100, 2, 5, 18}, {12, 110, 3, 5, 18},
    {13, 120, 2, 5, 17}, {14, 130, 1, 5, 17}, {15, 140, 0, 6, 17}, {16, 150, 1, 6, 16},
    {17, 160, 2, 6, 16}, {18, 180, 1, 6, 15}, {19, 200, 0, 7, 15}, {20, 225, 1, 7, 14},
    {21, 250, 0, 8, 14}, {22, 275, 0, 8, 13}, {23, 300, 0, 8, 12}, {24, 350, 0, 8, 11},
    {25, 500, 0, 8, 10},
};

TEST_F(PlayfieldTest, NewGameStartsBelowLevelOnesRow) {
    EXPECT_EQ(game->GameState, gsDropping);
    // Interval 16 and three types are start values of their own. They differ from level 1's row,
    // 20 and 4, which only the first landing loads.
    EXPECT_EQ(game->Field.DropInterval, 16);
    EXPECT_EQ(game->Field.TypeCount, 3);
    EXPECT_EQ(game->Field.TypeBase, 0);
    EXPECT_EQ(game->Field.Level, 1);
    EXPECT_EQ(game->Field.Score, 0);
    // The four blocks run clockwise from the top left: (4,0), (5,0), (5,1), (4,1), as column and
    // row.
    EXPECT_EQ(game->Field.Blocks.Column, (std::array<int32_t, 4>{4, 5, 5, 4}));
    EXPECT_EQ(game->Field.Blocks.Row, (std::array<int32_t, 4>{0, 0, 1, 1}));
    for (const Piece* piece : {&game->Field.Blocks, &game->Field.NextBlocks}) {
        // Base 0 and a count of 3 allow types 0, 1 and 2. The next piece was drawn under the same
        // limits, so it is checked too.
        for (int32_t type : piece->Type) EXPECT_LE(type, 2);
    }
}

TEST_F(PlayfieldTest, SpawnOntoTakenCellsEndsTheGameWithOneSamplePerCell) {
    // The new piece covers columns 4 and 5 of rows 0 and 1, and `taken` counts the blocks already
    // there. In the second case both top cells and the lower right one are filled, which makes 3;
    // in the last, the blocks in columns 3 and 6 only stand beside it.
    struct Case {
        std::string_view top, second;
        int taken;
    } cases[] = {
        {"....1.....", "..........", 1},
        {"....11....", ".....1....", 3},
        {"....11....", "....11....", 4},
        {"...1..1...", "...1..1...", 0},
    };
    for (const Case& c : cases) {
        // The case before may have ended the game. Starting from gsMatching also shows that a free
        // spawn leaves the state as it was.
        EnterState(*game, gsMatching);
        // The strings fill the field from the bottom up, the last one being row 17, so all 18 must
        // be given to put the first two in rows 0 and 1.
        LoadField(*game, {c.top, c.second, "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", "..........",
                          "..........", ".........."});
        TakeSamples();
        game->ResetBlocks();
        EXPECT_EQ(game->GameState, c.taken ? gsGameOverStart : gsMatching) << c.top;
        // With nothing taken the expected list has length 0, so a free spawn must be silent.
        EXPECT_EQ(TakeSamples(), std::vector<Sample>(static_cast<size_t>(c.taken), Sample::Taken))
            << c.top;
    }
}

TEST_F(PlayfieldTest, SidewaysMovesScoreEvenWhenBlocked) {
    LoadField(*game, {"1.........", ".........."});
    // The piece covers columns 1 and 2 of rows 15 and 16. The loaded block lies in column 0 of row
    // 16, right beside its lower left block.
    PlacePiece(*game, 1, 15);
    game->MoveBlocks(-1, 0);  // a block in the way
    EXPECT_EQ(game->Field.Blocks.Column[0], 1);
    EXPECT_EQ(game->Field.Score, 1);
    EXPECT_TRUE(TakeSamples().empty());

    PlacePiece(*game, 0, 3);
    game->MoveBlocks(-1, 0);  // the wall
    EXPECT_EQ(game->Field.Blocks.Column[0], 0);
    EXPECT_TRUE(TakeSamples().empty());

    game->MoveBlocks(1, 0);
    EXPECT_EQ(game->Field.Blocks.Column, (std::array<int32_t, 4>{1, 2, 2, 1}));
    // Three calls, one point each: two that were blocked and one that moved. Only the last made a
    // sound.
    EXPECT_EQ(game->Field.Score, 3);
    EXPECT_THAT(TakeSamples(), ElementsAre(Sample::Move));
    EXPECT_EQ(game->GameState, gsDropping);
}

TEST_F(PlayfieldTest, DownKeyThatLandsScoresTwentyFivePlusOne) {
    PlacePiece(*game, 3, 15);  // its lower blocks in row 16, as low as a piece goes
    // The piece cannot go lower, so this press lands it and earns 26 points, against 2 for a press
    // that just moves it.
    game->FormKeyDown(VkDown);
    EXPECT_EQ(game->GameState, gsFalling);
    EXPECT_EQ(game->Field.Score, 26);
    EXPECT_EQ(game->Field.Landed, 1);
    EXPECT_THAT(TakeSamples(), ElementsAre(Sample::Move));
    // A digit is the block's type plus one. The placed piece has types 0 to 3 clockwise from the
    // top left, so it reads 12 over 43.
    EXPECT_EQ(FieldRows(*game)[15], "...12.....");
    EXPECT_EQ(FieldRows(*game)[16], "...43.....");
}

TEST_F(PlayfieldTest, DownKeyMoveScoresTwo) {
    PlacePiece(*game, 3, 5);
    game->FormKeyDown(VkDown);
    EXPECT_EQ(game->Field.Blocks.Row[0], 6);
    EXPECT_EQ(game->Field.Score, 2);
}

TEST_F(PlayfieldTest, PieceStopsInRowSixteenAndGravityTakesItDown) {
    PlacePiece(*game, 0, 15);
    // Row 17 is still empty here. Moving a piece stops at row 16, and the last row is reached only
    // through FallBlocks.
    game->MoveBlocks(0, 1);
    EXPECT_EQ(game->GameState, gsFalling);
    EXPECT_EQ(FieldRows(*game)[15], "12........");
    EXPECT_EQ(FieldRows(*game)[16], "43........");
    game->FallBlocks();
    EXPECT_EQ(game->GameState, gsFalling);
    EXPECT_EQ(FieldRows(*game)[16], "12........");
    EXPECT_EQ(FieldRows(*game)[17], "43........");
    // The first pass moved blocks, so another had to follow. This one finds nothing to move, and
    // that is what hands over to matching.
    game->FallBlocks();
    EXPECT_EQ(game->GameState, gsMatching);
}

TEST_F(PlayfieldTest, GravityMovesEveryBlockOverAGapOneRowAPass) {
    // Rows 14 and 16 hold blocks, 15 and 17 are empty.
    LoadField(*game, {"1.........", "..........", "2.........", ".........."});
    EnterState(*game, gsFalling);
    game->FallBlocks();
    // Both blocks drop in the same pass, from 14 to 15 and from 16 to 17, though they are not in
    // one connected stack.
    EXPECT_EQ(FieldRows(*game)[15][0], '1');
    EXPECT_EQ(FieldRows(*game)[17][0], '2');
    game->FallBlocks();
    EXPECT_EQ(FieldRows(*game)[16][0], '1');
    EXPECT_EQ(game->GameState, gsFalling);
    game->FallBlocks();
    EXPECT_EQ(game->GameState, gsMatching);
}

TEST_F(PlayfieldTest, LandingsRaiseTheLevelByTheTable) {
    struct Case {
        int32_t landedBefore, level, levelAfter, dropInterval, typeBase, typeCount;
        bool levelUp;
    } cases[] = {
        {0, 1, 1, 20, 0, 4, false},  // the first landing loads level 1's row
        {9, 1, 2, 20, 1, 4, true},   // the 10th
        {10, 2, 2, 20, 1, 4, false},    {499, 24, 25, 10, 0, 8, true},  // the 500th
        {700, 25, 25, 10, 0, 8, false},
    };
    for (const Case& c : cases) {
        // Each case lands its piece in the same cells, so what the last one left there has to go
        // first.
        ResetTypeMap(*game);
        SetLandings(*game, c.landedBefore, c.level);
        EnterState(*game, gsDropping);
        PlacePiece(*game, 0, 15);
        TakeSamples();
        game->MoveBlocks(0, 1);
        EXPECT_EQ(game->Field.Level, c.levelAfter) << c.landedBefore;
        EXPECT_EQ(game->Field.DropInterval, c.dropInterval) << c.landedBefore;
        EXPECT_EQ(game->Field.TypeBase, c.typeBase) << c.landedBefore;
        EXPECT_EQ(game->Field.TypeCount, c.typeCount) << c.landedBefore;
        // Loading a row is silent by itself. The sound belongs to a change of level, so the first
        // landing changes the interval without it.
        EXPECT_EQ(TakeSamples(),
                  c.levelUp ? std::vector<Sample>{Sample::LevelUp} : std::vector<Sample>{});
    }
}

// Every row: the landing before a level's count keeps the level below and its
// row; the landing at the count enters the level, loads its row and sounds.
TEST_F(PlayfieldTest, EveryLevelIsEnteredAtItsCountWithItsRow) {
    // Makes exactly one landing, number landedBefore + 1. Samples are emptied just before the
    // move, so the caller can take those of this landing alone.
    const auto land = [&](int32_t landedBefore, int32_t level) {
        ResetTypeMap(*game);
        SetLandings(*game, landedBefore, level);
        EnterState(*game, gsDropping);
        PlacePiece(*game, 0, 15);
        TakeSamples();
        game->MoveBlocks(0, 1);
        EXPECT_EQ(game->GameState, gsFalling);
        EXPECT_EQ(game->Field.Landed, landedBefore + 1);
    };
    const auto holdsRow = [&](const LevelRow& row) {
        return game->Field.Level == row.level && game->Field.TypeBase == row.typeBase &&
               game->Field.TypeCount == row.typeCount &&
               game->Field.DropInterval == row.dropInterval;
    };
    // Starts at index 1, because level 1 has no level below it to be entered from.
    for (size_t i = 1; i < std::size(LevelTableRows); ++i) {
        const LevelRow &below = LevelTableRows[i - 1], &row = LevelTableRows[i];
        // The landing before the count is tested only if the level below had already begun by
        // then. For level 2 that is 10 - 2 = 8, at least 0, so landing 9 is played and must keep
        // level 1's row.
        if (row.reachedAt - 2 >= below.reachedAt) {
            land(row.reachedAt - 2, below.level);
            EXPECT_TRUE(holdsRow(below)) << "landing " << row.reachedAt - 1;
            EXPECT_TRUE(TakeSamples().empty()) << "landing " << row.reachedAt - 1;
        }
        // For level 2 this starts from 9 landings, and the tenth enters the level.
        land(row.reachedAt - 1, below.level);
        EXPECT_TRUE(holdsRow(row)) << "landing " << row.reachedAt;
        EXPECT_EQ(TakeSamples(), std::vector<Sample>{Sample::LevelUp})
            << "landing " << row.reachedAt;
    }
    // Level 25 is the last: it reloads its row at every landing.
    land(1000, 25);
    EXPECT_TRUE(holdsRow(LevelTableRows[24]));
    EXPECT_TRUE(TakeSamples().empty());
}

TEST_F(PlayfieldTest, TurnMovesTypesClockwiseAndFourTurnsRestore) {
    PlacePiece(*game, 3, 5);
    const Piece before = game->Field.Blocks;
    game->FormKeyDown(VkUp);
    EXPECT_THAT(TakeSamples(), ElementsAre(Sample::Turn));
    // Block 0 (type 0) now sits top right, block 3 (type 3) top left.
    EXPECT_EQ(game->Field.Blocks.Column, (std::array<int32_t, 4>{4, 4, 3, 3}));
    EXPECT_EQ(game->Field.Blocks.Row, (std::array<int32_t, 4>{5, 6, 6, 5}));
    // A turn changes where the blocks are, not their order: each index keeps its type, and only
    // Column and Row differ.
    EXPECT_EQ(game->Field.Blocks.Type, before.Type);
    // With the turn made by the key these three complete the circle.
    for (int i = 0; i < 3; ++i) TurnBlocks(*game);
    EXPECT_EQ(game->Field.Blocks.Column, before.Column);
    EXPECT_EQ(game->Field.Blocks.Row, before.Row);
    EXPECT_EQ(game->Field.Score, 0);
}

TEST_F(PlayfieldTest, AnimationWrapsEachTypeAtItsFrameCount) {
    // The animation lengths of types 0..7 as the rules give them.
    constexpr int32_t Lengths[] = {17, 26, 19, 30, 16, 16, 17, 36};
    LoadField(*game, {"12345678.."});
    // Two frames short of the length: the first Animate reaches the last frame and the second
    // wraps to 0. Type 0, with 17 frames, goes 15, 16, 0.
    for (int column = 0; column < 8; ++column) SetCellFrame(*game, column, 17, Lengths[column] - 2);
    // The falling piece keeps its frames apart from the field's. It is given types 4 to 7, whose
    // lengths are 16, 16, 17 and 36.
    for (int type = 0; type < 4; ++type)
        SetPieceBlock(*game, type, type + 4, Lengths[type + 4] - 2);
    Animate(*game);
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(game->Field.FrameMap[column][17], Lengths[column] - 1) << "type " << column;
    Animate(*game);
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(game->Field.FrameMap[column][17], 0) << "type " << column;
    for (int block = 0; block < 4; ++block)
        EXPECT_EQ(game->Field.Blocks.Frame[block], 0) << "type " << block + 4;
}

TEST_F(PlayfieldTest, FirstAutomaticDropComesWithinOneInterval) {
    const int32_t row = game->Field.Blocks.Row[0];
    int ticks = 0;
    while (game->Field.Blocks.Row[0] == row) {
        game->StepTimer();
        ++ticks;
    }
    EXPECT_GE(ticks, 1);
    // 16 is the drop interval of a new game, before any landing has loaded level 1's 20.
    EXPECT_LE(ticks, 16);
    EXPECT_EQ(game->DropTicks, 0);
}

}  // namespace
}  // namespace tinsel
