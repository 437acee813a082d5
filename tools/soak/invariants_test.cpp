// The soak's checks must see each kind of broken game, or a long clean run
// proves nothing; and a game that plays by the rules must pass them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "app/test_access.h"
#include "invariants.h"
#include "platform/headless.h"
#include "platform/input/virtual_keys.h"

namespace tinsel::soak {
namespace {

// Each test gets a fresh fixture and so a platform of its own. The games are locals of the test
// bodies and are destroyed before it.
class InvariantsTest : public ::testing::Test {
protected:
    HeadlessPlatform platform;
};

TEST_F(InvariantsTest, PlayByTheRulesPasses) {
    const std::unique_ptr<Game> started = GameInPlay(platform);
    Game& game = *started;
    // The turn and the move below need a falling piece, so the test stops here without one.
    ASSERT_EQ(game.GameState, gsDropping);
    EXPECT_EQ(BrokenInvariant(game), std::nullopt);
    TurnBlocks(game);
    game.MoveBlocks(1, 0);
    EXPECT_EQ(BrokenInvariant(game), std::nullopt);
    // Ticks 0, 3, 6 and so on press Down and the others Up, so pieces keep turning while they are
    // driven down.
    for (int tick = 0; tick < 2000; ++tick) {
        game.FormKeyDown(tick % 3 == 0 ? VkDown : VkUp);
        game.StepTimer();
        ASSERT_EQ(BrokenInvariant(game), std::nullopt) << "tick " << tick;
    }
}

// Each case breaks one thing in a fresh game, so no damage carries over to the next. The test asks
// only that something is reported, not that the report names the rule in the table.
TEST_F(InvariantsTest, EachBrokenRuleIsReported) {
    const std::pair<const char*, std::function<void(Game&)>> cases[] = {
        {"unknown state", [](Game& g) { g.GameState = 11; }},
        {"drop ticks", [](Game& g) { g.DropTicks = 20; }},
        {"curtain", [](Game& g) { g.Render.CurtainOffset = 440; }},
        {"level", [](Game& g) { g.Field.Level = MaxLevel + 1; }},
        {"shrink step", [](Game& g) { g.Field.ShrinkStep = ShrinkFrames + 1; }},
        {"cell type", [](Game& g) { g.Field.TypeMap[3][17] = 9; }},
        {"cell frame",
         [](Game& g) {
             // The cell is first made a valid block, so that only its frame is wrong.
             g.Field.TypeMap[3][17] = 1;
             g.Field.FrameMap[3][17] = FrameCount[0];
         }},
        {"piece over a block",
         [](Game& g) { g.Field.TypeMap[g.Field.Blocks.Column[2]][g.Field.Blocks.Row[2]] = 1; }},
        {"piece torn apart", [](Game& g) { g.Field.Blocks.Row[2] += 1; }},
        {"piece off the field",
         [](Game& g) {
             // All columns shift by the same amount, so the piece keeps its shape and only its
             // place is wrong.
             for (auto& c : g.Field.Blocks.Column) c += Columns;
         }},
        {"anticlockwise",
         [](Game& g) {
             // Swapping two blocks leaves the same cells covered; only the order around the piece
             // is reversed.
             std::swap(g.Field.Blocks.Column[1], g.Field.Blocks.Column[3]);
             std::swap(g.Field.Blocks.Row[1], g.Field.Blocks.Row[3]);
         }},
        {"piece frame", [](Game& g) { g.Field.Blocks.Frame[0] = -1; }},
    };
    for (const auto& [what, breakIt] : cases) {
        const std::unique_ptr<Game> game = GameInPlay(platform);
        breakIt(*game);
        // Does not stop at a failure, so one run names every rule that goes unseen.
        EXPECT_NE(BrokenInvariant(*game), std::nullopt) << what;
    }
}

}  // namespace
}  // namespace tinsel::soak
