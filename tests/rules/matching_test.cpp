// Finding four-block shapes, scoring them, and the removal's timing.
#include "rules_fixture.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {
namespace {

constexpr int32_t ShapePoints = 250;  // each shape found, as the rules give it

using ::testing::ElementsAre;

class MatchingTest : public RulesTest {
protected:
    // One matching pass over the given bottom rows; returns the finds.
    int32_t Finds(std::initializer_list<std::string_view> rows) {
        LoadField(*game, rows);
        EnterState(*game, gsMatching);
        SetScore(*game, 0);
        game->RemoveBlocks();
        // The score started at 0 and each find adds ShapePoints, so the quotient is the number of
        // finds.
        return game->Field.Score / ShapePoints;
    }
};

// The rows are the bottom of the field, written from the top down. Finds counts shapes and marked
// counts cells, which differ once shapes overlap: five in a line hold two lines of four but only
// five cells.
struct ShapeCase {
    const char* name;
    std::vector<std::string_view> rows;
    int32_t finds;
    int marked;
};

TEST_F(MatchingTest, FindsAreCountedPerWindowAndTest) {
    // Larger blocks add up from smaller ones. A full row has 10 - 4 + 1 = 7 places for a line. A 2
    // x 3 block gives 5, two of them squares and 3 from the window as a whole; a 3 x 3 block has
    // four squares and four such windows, upright and lying, so 4 + 4 * 3 = 16.
    const ShapeCase cases[] = {
        {"line lying", {"..1111...."}, 1, 4},
        {"line upright", {"..1.......", "..1.......", "..1.......", "..1......."}, 1, 4},
        {"square", {"..11......", "..11......"}, 1, 4},
        {"L", {"..1.......", "..1.......", "..11......"}, 1, 4},
        {"L top", {"..11......", "..1.......", "..1......."}, 1, 4},
        {"J", {"...1......", "...1......", "..11......"}, 1, 4},
        {"J top", {"..11......", "...1......", "...1......"}, 1, 4},
        {"lying, foot left", {"..111.....", "..1......."}, 1, 4},
        {"lying, foot right", {"..111.....", "....1....."}, 1, 4},
        {"lying, head left", {"..1.......", "..111....."}, 1, 4},
        {"lying, head right", {"....1.....", "..111....."}, 1, 4},
        {"T right", {"..1.......", "..11......", "..1......."}, 1, 4},
        {"T left", {"...1......", "..11......", "...1......"}, 1, 4},
        {"T down", {"..111.....", "...1......"}, 1, 4},
        {"T up", {"...1......", "..111....."}, 1, 4},
        {"S upright", {"..1.......", "..11......", "...1......"}, 1, 4},
        {"Z upright", {"...1......", "..11......", "..1......."}, 1, 4},
        {"S lying", {"...11.....", "..11......"}, 1, 4},
        {"Z lying", {"..11......", "...11....."}, 1, 4},
        {"five in a line", {"..11111..."}, 2, 5},
        {"2 x 3", {"..11......", "..11......", "..11......"}, 5, 6},
        {"3 x 2", {"..111.....", "..111....."}, 5, 6},
        {"3 x 3", {"..111.....", "..111.....", "..111....."}, 16, 9},
        {"full row", {"1111111111"}, 7, 10},
        {"corner contact", {"...1......", "111......."}, 0, 0},
        {"other types do not combine", {"..1122....", "..2211...."}, 0, 0},
        {"two groups", {"1111..2222"}, 2, 8},
    };
    for (const ShapeCase& c : cases) {
        // The cases share one game, and the pass before left its own score and state, so field,
        // state and score are all set again.
        LoadField(*game, c.rows);
        EnterState(*game, gsMatching);
        SetScore(*game, 0);
        game->RemoveBlocks();
        EXPECT_EQ(game->Field.Score, c.finds * ShapePoints) << c.name;
        EXPECT_EQ(MarkedCells(*game), c.marked) << c.name;
        // A pass that finds nothing skips the removal and goes straight on to dropping.
        EXPECT_EQ(game->GameState, c.finds ? gsRemoving : gsDropping) << c.name;
    }
}

TEST_F(MatchingTest, EveryPassSoundsAndFindsSoundAgain) {
    Finds({"..1......."});
    EXPECT_THAT(TakeSamples(), ElementsAre(Sample::Matching));
    Finds({"1111111111"});
    // The full row holds seven finds, yet Found sounds once for the pass. The list also shows
    // nothing of the first pass, whose samples were already taken.
    EXPECT_THAT(TakeSamples(), ElementsAre(Sample::Matching, Sample::Found));
}

TEST_F(MatchingTest, RemovalTakesThirteenTicksThenGravityRuns) {
    LoadField(*game, {"2.........", "11........", "11........"});
    EnterState(*game, gsMatching);
    HoldDrops(*game);
    std::vector<int32_t> steps;
    for (int tick = 1; tick <= 13; ++tick) {
        // The first tick makes the matching pass and already moves ShrinkStep to 1; the thirteenth
        // sets it back to 0 as the state turns to gsFalling.
        game->StepTimer();
        steps.push_back(game->Field.ShrinkStep);
        EXPECT_EQ(game->GameState, tick < 13 ? gsRemoving : gsFalling) << tick;
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}));
    // The bottom row is 17, so the square stood in rows 16 and 17. The tick that ends the removal
    // empties them but moves nothing; the 2 comes down one row on the next tick.
    EXPECT_EQ(FieldRows(*game)[15], "2.........");
    EXPECT_EQ(FieldRows(*game)[16], "..........");
    game->StepTimer();
    EXPECT_EQ(FieldRows(*game)[16], "2.........");
}

TEST_F(MatchingTest, RemovalsChain) {
    // Clearing the 1s lets the 2 above fall into a row of three 2s.
    LoadField(*game, {"2.........", "1.........", "1.........", "1.........", "1222......"});
    EnterState(*game, gsMatching);
    HoldDrops(*game);
    SetScore(*game, 0);
    TickUntil(*game, gsFalling);
    // The four 1s in the left column score once, in the matching pass. The three 2s beside the
    // lowest are one short of a line, so they add nothing yet.
    EXPECT_EQ(game->Field.Score, ShapePoints);
    TickUntil(*game, gsRemoving);
    // The 2 has fallen from row 13 to row 17 and completed the line. Its cells still show because
    // the removal has only just begun, while the second find is already scored.
    EXPECT_EQ(FieldRows(*game)[17], "2222......");
    EXPECT_EQ(game->Field.Score, 2 * ShapePoints);
}

// ShrinkStep is not reset by leaving for the title or by the game that follows, so the next
// removal is shorter by the steps already taken.
TEST_F(MatchingTest, ShrinkStepCarriesOverAnAbandonedGame) {
    LoadField(*game, {"11........", "11........"});
    EnterState(*game, gsMatching);
    HoldDrops(*game);
    for (int tick = 0; tick < 5; ++tick) game->StepTimer();
    EXPECT_EQ(game->Field.ShrinkStep, 5);
    game->FormKeyPress(CharEscape);
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsTitle);
    game->FormKeyDown('A');
    game->StepTimer();
    LoadField(*game, {"11........", "11........"});
    EnterState(*game, gsMatching);
    HoldDrops(*game);
    const int ticks = TickUntil(*game, gsFalling);
    // The second removal starts from 5: seven ticks take ShrinkStep from 6 to 12, and the eighth
    // ends it.
    EXPECT_EQ(ticks, 13 - 5);
}

}  // namespace
}  // namespace tinsel
