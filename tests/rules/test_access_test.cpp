// The test interface sets up the very field and level a test asks for, or
// refuses them: a field drawn wrong would set up another game than it means.
#include <stdexcept>

#include "rules_fixture.h"

namespace tinsel {
namespace {

class TestAccessTest : public RulesTest {};

// The second field is shorter than the first, so the 3s in row 17 are overwritten and the 1s in
// row 15 must become empty. The last string given is always the bottom row, 17.
TEST_F(TestAccessTest, AFieldReplacesTheLastOneWhole) {
    LoadField(*game, {"1111111111", "2222222222", "3333333333"});
    LoadField(*game, {"1.......8.", "..345....."});
    std::vector<std::string> expected(Rows, "..........");
    expected[16] = "1.......8.";
    expected[17] = "..345.....";
    EXPECT_EQ(FieldRows(*game), expected);
    // The maps are indexed by column first, then row.
    EXPECT_EQ(game->Field.TypeMap[8][16], 8);
    EXPECT_EQ(game->Field.FrameMap[8][16], 0);
}

// Each case breaks one rule: ten characters a row, a dot or 1 to 8 in each, and no more than Rows
// rows. The last case uses valid rows, so their number alone is refused.
TEST_F(TestAccessTest, AFieldDrawnWrongIsRefused) {
    const struct {
        const char* what;
        std::vector<std::string_view> rows;
    } cases[] = {
        {"a row too short", {"........."}},
        {"a row too long", {"..........."}},
        {"a type past the last", {"9........."}},
        {"a zero for an empty cell", {"0........."}},
        {"a blank for an empty cell", {".... ....."}},
        {"more rows than the field", std::vector<std::string_view>(Rows + 1, "..........")},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(LoadField(*game, c.rows), std::invalid_argument) << c.what;
    }
}

// Level 25 comes with the 500 landings at which play reaches it. The refused levels lie just
// outside the range, on either side.
TEST_F(TestAccessTest, ALevelIsReachedWithItsRowOfTheTableOrRefused) {
    ReachLevel(*game, 25);
    EXPECT_EQ(game->Field.Level, 25);
    EXPECT_EQ(game->Field.Landed, 500);
    EXPECT_EQ(game->Field.DropInterval, 10);
    EXPECT_EQ(game->Field.TypeBase, 0);
    EXPECT_EQ(game->Field.TypeCount, 8);
    for (int32_t level : {0, MaxLevel + 1}) {
        EXPECT_THROW(ReachLevel(*game, level), std::invalid_argument) << level;
    }
}

}  // namespace
}  // namespace tinsel
