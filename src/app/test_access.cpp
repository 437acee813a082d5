/*
 * Puts a game into a chosen state by writing its field, counters and screen values directly, past
 * the steps that normally lead there. Only GameInPlay and TickUntil run whole ticks; the other
 * functions set or read values or forward to the rules' and screens' own functions. Cell, block,
 * flake and rank numbers index the arrays unchecked, while LoadField and ReachLevel throw on bad
 * input.
 */
#include "app/test_access.h"

#include <stdexcept>

#include "catalogue/image_catalogue.h"
#include "render/text.h"
#include "screens/screens.h"

namespace tinsel {

std::unique_ptr<Game> GameInPlay(Platform& platform) {
    ImageLibrary blank;
    for (const CatalogueEntry& entry : ImageCatalogue) {
        Image& image = blank.images.emplace_back();
        image.width = entry.width;
        image.height = entry.height;
        image.name = entry.name.View();
        image.pixels.resize(static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height));
    }
    auto game = std::make_unique<Game>(platform, std::move(blank), false, "/nonexistent");
    EnterState(*game, gsGameStart);
    // This tick turns gsGameStart into gsDropping through NewGame and goes on to the play-screen
    // step, so the game returned already has one animation step and one count of DropTicks behind
    // it.
    game->StepTimer();
    return game;
}

// The state is tested only between ticks: one entered and left inside a tick goes unseen, and a
// game already there returns 0. A result equal to `limit` can also mean the state came on the last
// tick.
int TickUntil(Game& game, int32_t state, int limit) {
    int ticks = 0;
    while (game.GameState != state && ticks < limit) {
        game.StepTimer();
        ++ticks;
    }
    return ticks;
}

// Too many rows throw before anything changes; a bad row or cell throws after the field was
// cleared and the cells before it were filled.
void LoadField(Game& game, std::span<const std::string_view> rows) {
    if (rows.size() > static_cast<size_t>(Rows))
        throw std::invalid_argument("a field of too many rows");
    ResetTypeMap(game);
    game.Field.FrameMap = {};
    int32_t row = Rows - static_cast<int32_t>(rows.size());
    for (std::string_view text : rows) {
        if (text.size() != static_cast<size_t>(Columns))
            throw std::invalid_argument("a field row not ten cells wide: " + std::string(text));
        for (int32_t column = 0; column < Columns; ++column) {
            const char cell = text[static_cast<size_t>(column)];
            if (cell != '.' && (cell < '1' || cell > '0' + BlockTypes))
                throw std::invalid_argument("a field cell neither '.' nor a block: " +
                                            std::string(text));
            // '1' is type 0 and is stored as 1, because 0 marks an empty cell.
            game.Field.TypeMap[column][row] = cell == '.' ? 0 : cell - '0';
        }
        ++row;
    }
}

void ResetTypeMap(Game& game) { ResetTypeMap(game.Field); }

void Animate(Game& game) { Animate(game.Field); }

void LoadField(Game& game, std::initializer_list<std::string_view> rows) {
    LoadField(game, std::span(rows.begin(), rows.size()));
}

// The falling piece is kept apart in Blocks and does not appear; marked cells do until
// FinishRemoval empties them.
std::vector<std::string> FieldRows(const Game& game) {
    std::vector<std::string> rows;
    for (int32_t row = 0; row < Rows; ++row) {
        std::string text;
        for (int32_t column = 0; column < Columns; ++column) {
            const int32_t type = game.Field.TypeMap[column][row];
            text += type == 0 ? '.' : static_cast<char>('0' + type);
        }
        rows.push_back(text);
    }
    return rows;
}

void SetCellFrame(Game& game, int32_t column, int32_t row, int32_t frame) {
    game.Field.FrameMap[column][row] = frame;
}

// RemoveBlocks clears all marks before it looks for shapes, so a mark set before a matching pass
// is lost.
void MarkForRemoval(Game& game, int32_t column, int32_t row) {
    game.Field.RemoveMap[column][row] = 1;
}

int MarkedCells(const Game& game) {
    int marked = 0;
    for (const auto& column : game.Field.RemoveMap) {
        // Marks are 0 or 1, so the sum counts a cell in two shapes once.
        for (uint8_t mark : column) marked += mark;
    }
    return marked;
}

void PlacePiece(Game& game, int32_t column, int32_t row, std::array<int32_t, 4> types) {
    // At column 4, row 0 the blocks take (4, 0), (5, 0), (5, 1) and (4, 1).
    game.Field.Blocks.Column = {column, column + 1, column + 1, column};
    game.Field.Blocks.Row = {row, row, row + 1, row + 1};
    game.Field.Blocks.Type = types;
}

void SetPieceBlock(Game& game, int block, int32_t type, int32_t frame) {
    game.Field.Blocks.Type[block] = type;
    game.Field.Blocks.Frame[block] = frame;
}

void TurnBlocks(Game& game) { TurnBlocks(game.Field); }

void EnterState(Game& game, int32_t state) { game.GameState = state; }

void SetScore(Game& game, int32_t score) { game.Field.Score = score; }

void ReachLevel(Game& game, int32_t level) {
    if (level < 1 || level > MaxLevel) throw std::invalid_argument("no such level");
    SetLandings(game, LevelReachedAt[level - 1], level);
    game.Field.DropInterval = LevelDropInterval[level - 1];
    game.Field.TypeCount = LevelTypeCount[level - 1];
    game.Field.TypeBase = LevelTypeBase[level - 1];
}

void SetLandings(Game& game, int32_t landed, int32_t level) {
    game.Field.Landed = landed;
    game.Field.Level = level;
}

// DropTicks counts on modulo this interval from where it stands. NewGame and ReachLevel set their
// own interval, so hold the drops after them.
void HoldDrops(Game& game) { game.Field.DropInterval = 1000; }

void SetShrinkStep(Game& game, int32_t step) { game.Field.ShrinkStep = step; }

void SetCurtainOffset(Game& game, int32_t offset) { game.Render.CurtainOffset = offset; }

void Intro(Game& game) { Intro(game.Screens, game.Render, game.Machine().video()); }

void GetName(Game& game) {
    GetName(game.Screens, game.Render, game.Machine().video(), game.Scores.HiScoreRank,
            game.Field.Score, game.Scores.NameBuffer, game.Field.Level);
}

void Print(Game& game, int32_t x, int32_t y, std::string_view text) {
    Print(game.Render, x, y, text);
}

void SetIntroScroll(Game& game, int32_t scroll) { game.Screens.IntroScroll = scroll; }

void SetBandScroll(Game& game, int32_t scroll) { game.Screens.BandScroll = scroll; }

// A tick in gsTitleStart zeroes this, so set it once the game is in gsTitle.
void SetTitleTicks(Game& game, int32_t ticks) { game.Screens.TitleTicks = ticks; }

void PlaceSnowFlake(Game& game, int flake, int32_t x, int32_t y) {
    game.Render.SnowX[flake] = x;
    game.Render.SnowY[flake] = y;
}

void SetHiScore(Game& game, int rank, const HiScoreEntry& entry) {
    game.Scores.HiScoreTable[rank] = entry;
}

void SetHiScoreRank(Game& game, int32_t rank) { game.Scores.HiScoreRank = rank; }

void SetNameTyped(Game& game, std::string_view name) { game.Scores.NameBuffer = name; }

}  // namespace tinsel
