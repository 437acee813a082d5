/*
 * Looks a game over between ticks and describes the first rule it finds broken. The counters come
 * first, then each cell of the field, and last the falling piece, which is checked in the dropping
 * state only. Each check hands back an empty optional while its rules hold, and BrokenInvariant
 * passes on the first that is not empty. GameText is the other half of a report: it prints the
 * state without judging it.
 */
#include "invariants.h"

#include <algorithm>
#include <array>

#include "app/test_access.h"

namespace tinsel::soak {

namespace {

// Messages are made only for a broken invariant: the checks run every tick
// and must not allocate, or the memory figures would measure them.

constexpr std::array<int32_t, 14> GameStates = {
    gsIntroStart, gsTitle,      gsGameStart,      gsGameOverStart, gsTitleStart,
    gsNameEntry,  gsScoreCheck, gsGameOverScreen, gsIntro,         gsDropping,
    gsMatching,   gsFalling,    gsCurtain,        gsRemoving};
constexpr int32_t DropTicksLimit = 20;  // the slowest drop interval
constexpr int32_t CurtainEnd = 432;

// Gives text such as "DropTicks is 20". Building it may allocate, so call it only once a rule is
// known to be broken.
std::string Named(const char* what, int32_t value) {
    return std::string(what) + " is " + std::to_string(value);
}

std::string AtCell(int column, int row) {
    return " at column " + std::to_string(column) + ", row " + std::to_string(row);
}

// Both ends count as inside, hence the - 1 wherever a bound is a count.
bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

std::optional<std::string> BrokenCounter(const Game& game) {
    // Looked up in a list, not a range, as the state numbers have gaps: the test uses 11 as an
    // unknown one. A new state must join GameStates, or a run that enters it is reported as
    // broken.
    if (std::find(GameStates.begin(), GameStates.end(), game.GameState) == GameStates.end())
        return Named("GameState", game.GameState);
    // DropTicks must stay below its limit: 19 passes, 20 does not. The three counters after it may
    // equal their upper bound.
    if (!InRange(game.DropTicks, 0, DropTicksLimit - 1)) return Named("DropTicks", game.DropTicks);
    if (!InRange(game.Render.CurtainOffset, 0, CurtainEnd))
        return Named("CurtainOffset", game.Render.CurtainOffset);
    if (!InRange(game.Field.Level, 0, MaxLevel)) return Named("Level", game.Field.Level);
    if (!InRange(game.Field.ShrinkStep, 0, ShrinkFrames))
        return Named("ShrinkStep", game.Field.ShrinkStep);
    return std::nullopt;
}

std::optional<std::string> BrokenField(const Game& game) {
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            const int32_t type = game.Field.TypeMap[column][row];
            // In the field 0 is an empty cell and block types count from 1, so the picture of type
            // 1 has its frames in FrameCount[0]. The range test comes first because type - 1 is
            // then used as an index.
            if (!InRange(type, 0, BlockTypes)) return Named("TypeMap", type) + AtCell(column, row);
            // Frames pick the block's picture, so they must stay within its animation.
            if (type != 0 &&
                !InRange(game.Field.FrameMap[column][row], 0, FrameCount[type - 1] - 1))
                return Named("FrameMap", game.Field.FrameMap[column][row]) + AtCell(column, row);
        }
    }
    return std::nullopt;
}

// A piece's types count from 0, one less than the same block's in the field, so FrameCount is
// indexed without the - 1. The type has to pass before it may serve as that index.
std::optional<std::string> BrokenBlock(const Piece& piece, int i) {
    if (!InRange(piece.Type[i], 0, BlockTypes - 1))
        return Named("type", piece.Type[i]) + " of block " + std::to_string(i);
    if (!InRange(piece.Frame[i], 0, FrameCount[piece.Type[i]] - 1))
        return Named("frame", piece.Frame[i]) + " of block " + std::to_string(i);
    return std::nullopt;
}

// The falling piece: a 2 x 2 square inside the field over empty cells, its
// blocks walking clockwise round it.
std::optional<std::string> BrokenPiece(const Game& game) {
    const Piece& piece = game.Field.Blocks;
    const int32_t left = *std::min_element(piece.Column.begin(), piece.Column.end());
    const int32_t top = *std::min_element(piece.Row.begin(), piece.Row.end());
    // Leaves room for the square's second column and row. Together with the test of dc and dr
    // below, it keeps the lookup in TypeMap inside the field.
    if (!InRange(left, 0, Columns - 2) || !InRange(top, 0, Rows - 2))
        return "the falling piece's square at column " + std::to_string(left) + ", row " +
               std::to_string(top) + " is not inside the field";
    // Each block's corner, numbered clockwise from top left.
    std::array<int32_t, 4> corner{};
    for (int i = 0; i < 4; ++i) {
        const int32_t dc = piece.Column[i] - left, dr = piece.Row[i] - top;
        if (!InRange(dc, 0, 1) || !InRange(dr, 0, 1))
            return "block " + std::to_string(i) + " is outside the piece's square";
        // The top row gives 0 and 1 from left to right; below, the right cell gives 3 - 1 = 2 and
        // the left one 3 - 0 = 3.
        corner[i] = dr == 0 ? dc : 3 - dc;  // the bottom row runs right to left
        if (game.Field.TypeMap[piece.Column[i]][piece.Row[i]] != 0)
            return "block " + std::to_string(i) + " of the falling piece is over a taken cell";
        if (auto broken = BrokenBlock(piece, i)) return "falling piece: " + *broken;
    }
    // The walk may start at any corner: 2, 3, 0, 1 passes, while 0, 3, 2, 1 fails at once because
    // 3 does not follow 0. Two blocks on one corner fail too, since four steps of one corner each
    // visit all four.
    for (int i = 0; i < 4; ++i) {
        if (corner[(i + 1) % 4] != (corner[i] + 1) % 4)
            return "block " + std::to_string((i + 1) % 4) +
                   " is not the clockwise neighbour of block " + std::to_string(i);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BrokenInvariant(const Game& game) {
    if (auto broken = BrokenCounter(game)) return broken;
    if (auto broken = BrokenField(game)) return broken;
    // The demand for empty cells under the blocks is made in this state and no other.
    if (game.GameState == gsDropping) return BrokenPiece(game);
    return std::nullopt;
}

std::string GameText(const Game& game) {
    std::string text = "GameState " + std::to_string(game.GameState) + ", Level " +
                       std::to_string(game.Field.Level) + ", Landed " +
                       std::to_string(game.Field.Landed) + ", DropInterval " +
                       std::to_string(game.Field.DropInterval) + ", DropTicks " +
                       std::to_string(game.DropTicks) + ", ShrinkStep " +
                       std::to_string(game.Field.ShrinkStep) + ", CurtainOffset " +
                       std::to_string(game.Render.CurtainOffset) + "\npiece (column, row, type):";
    // The values are printed, not used as indexes, so a piece that is out of range can be shown
    // too. Types appear as the piece holds them, counted from 0: type 0 here is a '1' in the rows
    // below.
    for (int i = 0; i < 4; ++i) {
        text += " (" + std::to_string(game.Field.Blocks.Column[i]) + ", " +
                std::to_string(game.Field.Blocks.Row[i]) + ", " +
                std::to_string(game.Field.Blocks.Type[i]) + ")";
    }
    for (const std::string& row : FieldRows(game)) text += '\n' + row;
    return text;
}

}  // namespace tinsel::soak
