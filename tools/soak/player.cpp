#include "platform/input/virtual_keys.h"
#include "player.h"

#include <algorithm>

namespace tinsel::soak {

namespace {

constexpr int NoCharacter = -1;

// The left column of the two adjacent columns whose taller stack is lowest.
int32_t LowestSquareColumn(const Game& game) {
    auto height = [&](int column) {
        int row = 0;
        while (row < Rows && game.Field.TypeMap[column][row] == 0) ++row;
        return Rows - row;
    };
    int32_t best = 0, bestHeight = Rows + 1;
    for (int column = 0; column + 1 < Columns; ++column) {
        const int squareHeight = std::max(height(column), height(column + 1));
        if (squareHeight < bestHeight) {
            best = column;
            bestHeight = squareHeight;
        }
    }
    return best;
}

}  // namespace

void RandomPlayer::Act(Game& game) {
    if (game.GameState == gsDropping) {
        Steer(game);
    } else {
        // The next piece gets a target of its own; now and then Down stays held
        // into it, as a hurried player's does.
        targetColumn_ = -1;
        if (!OneIn(20)) downHeldTicks_ = 0;
    }
    if (game.GameState == gsNameEntry) TypeName(game);
    // Any key leaves the intro, the title and the game-over screen; keep those
    // screens up for a while so that they run too.
    if (OneIn(300))
        Key(game, static_cast<uint16_t>('A' + Below(26)), 'a' + static_cast<int>(Below(26)));
    if (OneIn(4000)) Key(game, VkEscape, CharEscape);
    if (OneIn(1500)) Key(game, OneIn(2) ? 'M' : 'S', OneIn(2) ? 'm' : 's');
    // Keys no screen expects, and characters of every code.
    if (OneIn(2000)) Key(game, static_cast<uint16_t>(Below(65536)), static_cast<int>(Below(256)));
}

void RandomPlayer::Steer(Game& game) {
    if (downHeldTicks_ > 0) {
        --downHeldTicks_;
        Key(game, VkDown, NoCharacter);
        return;
    }
    if (targetColumn_ < 0) {
        targetColumn_ =
            OneIn(4) ? static_cast<int32_t>(Below(Columns - 1)) : LowestSquareColumn(game);
    }
    if (OneIn(30)) Key(game, VkUp, NoCharacter);
    if (!OneIn(4)) return;  // a player's pace, not one key a tick
    const int32_t left =
        *std::min_element(game.Field.Blocks.Column.begin(), game.Field.Blocks.Column.end());
    if (left < targetColumn_) {
        Key(game, VkRight, NoCharacter);
    } else if (left > targetColumn_) {
        Key(game, VkLeft, NoCharacter);
    } else if (OneIn(8)) {
        downHeldTicks_ = 5 + static_cast<int>(Below(40));
    }
}

void RandomPlayer::TypeName(Game& game) {
    if (!OneIn(10)) return;
    if (OneIn(25)) return Key(game, VkEnter, CharEnter);
    if (OneIn(6)) return Key(game, VkBackspace, CharBackspace);
    const int character = 32 + static_cast<int>(Below(95));
    Key(game, static_cast<uint16_t>(character), character);
}

void RandomPlayer::Key(Game& game, uint16_t virtualKey, int character) {
    game.FormKeyDown(virtualKey);
    // Escape typed on the title screen quits the game, which would end the run.
    if (character == NoCharacter || (character == CharEscape && game.GameState == gsTitle)) return;
    game.FormKeyPress(static_cast<uint8_t>(character));
}

}  // namespace tinsel::soak
