// The falling piece, landing, points, levels and gravity.
#include "rules_fixture.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {
namespace {

using ::testing::ElementsAre;

class PlayfieldTest : public RulesTest {};

TEST_F(PlayfieldTest, NewGameStartsBelowLevelOnesRow) {
    EXPECT_EQ(game->GameState, gsDropping);
    EXPECT_EQ(game->Field.DropInterval, 16);
    EXPECT_EQ(game->Field.TypeCount, 3);
    EXPECT_EQ(game->Field.TypeBase, 0);
    EXPECT_EQ(game->Field.Level, 1);
    EXPECT_EQ(game->Field.Score, 0);
    EXPECT_EQ(game->Field.Blocks.Column, (std::array<int32_t, 4>{4, 5, 5, 4}));
    EXPECT_EQ(game->Field.Blocks.Row, (std::array<int32_t, 4>{0, 0, 1, 1}));
    for (const Piece* piece : {&game->Field.Blocks, &game->Field.NextBlocks}) {
        for (int32_t type : piece->Type) EXPECT_LE(type, 2);
    }
}

TEST_F(PlayfieldTest, SpawnOntoTakenCellsEndsTheGameWithOneSamplePerCell) {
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
        EnterState(*game, gsMatching);
        LoadField(*game, {c.top, c.second, "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", "..........",
                          "..........", ".........."});
        TakeSamples();
        game->ResetBlocks();
        EXPECT_EQ(game->GameState, c.taken ? gsGameOverStart : gsMatching) << c.top;
        EXPECT_EQ(TakeSamples(), std::vector<int>(static_cast<size_t>(c.taken), 5)) << c.top;
    }
}

TEST_F(PlayfieldTest, SidewaysMovesScoreEvenWhenBlocked) {
    LoadField(*game, {"1.........", ".........."});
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
    EXPECT_EQ(game->Field.Score, 3);
    EXPECT_THAT(TakeSamples(), ElementsAre(1));
    EXPECT_EQ(game->GameState, gsDropping);
}

TEST_F(PlayfieldTest, DownKeyThatLandsScoresTwentyFivePlusOne) {
    PlacePiece(*game, 3, 15);  // its lower blocks in row 16, as low as a piece goes
    game->FormKeyDown(VkDown);
    EXPECT_EQ(game->GameState, gsFalling);
    EXPECT_EQ(game->Field.Score, 26);
    EXPECT_EQ(game->Field.Landed, 1);
    EXPECT_THAT(TakeSamples(), ElementsAre(1));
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
    game->MoveBlocks(0, 1);
    EXPECT_EQ(game->GameState, gsFalling);
    EXPECT_EQ(FieldRows(*game)[15], "12........");
    EXPECT_EQ(FieldRows(*game)[16], "43........");
    game->FallBlocks();
    EXPECT_EQ(game->GameState, gsFalling);
    EXPECT_EQ(FieldRows(*game)[16], "12........");
    EXPECT_EQ(FieldRows(*game)[17], "43........");
    game->FallBlocks();
    EXPECT_EQ(game->GameState, gsMatching);
}

TEST_F(PlayfieldTest, GravityMovesEveryBlockOverAGapOneRowAPass) {
    // Rows 14 and 16 hold blocks, 15 and 17 are empty.
    LoadField(*game, {"1.........", "..........", "2.........", ".........."});
    EnterState(*game, gsFalling);
    game->FallBlocks();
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
        game->ResetTypeMap();
        SetLandings(*game, c.landedBefore, c.level);
        EnterState(*game, gsDropping);
        PlacePiece(*game, 0, 15);
        TakeSamples();
        game->MoveBlocks(0, 1);
        EXPECT_EQ(game->Field.Level, c.levelAfter) << c.landedBefore;
        EXPECT_EQ(game->Field.DropInterval, c.dropInterval) << c.landedBefore;
        EXPECT_EQ(game->Field.TypeBase, c.typeBase) << c.landedBefore;
        EXPECT_EQ(game->Field.TypeCount, c.typeCount) << c.landedBefore;
        EXPECT_EQ(TakeSamples(), c.levelUp ? std::vector<int>{4} : std::vector<int>{});
    }
}

TEST_F(PlayfieldTest, TurnMovesTypesClockwiseAndFourTurnsRestore) {
    PlacePiece(*game, 3, 5);
    const Piece before = game->Field.Blocks;
    game->FormKeyDown(VkUp);
    EXPECT_THAT(TakeSamples(), ElementsAre(3));
    // Block 0 (type 0) now sits top right, block 3 (type 3) top left.
    EXPECT_EQ(game->Field.Blocks.Column, (std::array<int32_t, 4>{4, 4, 3, 3}));
    EXPECT_EQ(game->Field.Blocks.Row, (std::array<int32_t, 4>{5, 6, 6, 5}));
    EXPECT_EQ(game->Field.Blocks.Type, before.Type);
    for (int i = 0; i < 3; ++i) game->TurnBlocks();
    EXPECT_EQ(game->Field.Blocks.Column, before.Column);
    EXPECT_EQ(game->Field.Blocks.Row, before.Row);
    EXPECT_EQ(game->Field.Score, 0);
}

TEST_F(PlayfieldTest, AnimationWrapsEachTypeAtItsFrameCount) {
    LoadField(*game, {"12345678.."});
    for (int column = 0; column < 8; ++column)
        SetCellFrame(*game, column, 17, FrameCount[column] - 1);
    SetPieceBlock(*game, 0, 7, 35);
    game->Animate();
    for (int column = 0; column < 8; ++column) EXPECT_EQ(game->Field.FrameMap[column][17], 0);
    EXPECT_EQ(game->Field.Blocks.Frame[0], 0);
}

TEST_F(PlayfieldTest, FirstAutomaticDropComesWithinOneInterval) {
    const int32_t row = game->Field.Blocks.Row[0];
    int ticks = 0;
    while (game->Field.Blocks.Row[0] == row) {
        game->StepTimer();
        ++ticks;
    }
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 16);
    EXPECT_EQ(game->DropTicks, 0);
}

}  // namespace
}  // namespace tinsel
