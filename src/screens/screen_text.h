// Lines of text the screens build every frame, on the stack: no heap.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "scores/hiscore_table.h"

namespace tinsel {

class ScreenText {
public:
    // Room for a roll row of three stored texts (the score file gives up to
    // 1023 characters each) and its fixed pieces; more is cut off.
    static constexpr size_t Capacity = 3 * 1023 + 32;

    ScreenText& operator<<(std::string_view piece);
    ScreenText& operator<<(int32_t number);  // plain decimal

    std::string_view View() const { return {chars_.data(), length_}; }

private:
    std::array<char, Capacity> chars_;  // only the first length_ are text
    size_t length_ = 0;
};

// The x that centres a text of 16-pixel characters on the screen; negative
// for a text wider than the screen.
int32_t CentredX(std::string_view text);

// A row of the high-score table as the title's roll and the name entry show
// it: the 1-based place, score, name and level. `rank` is 0-based.
ScreenText ScoreRow(int32_t rank, std::string_view score, std::string_view name,
                    std::string_view level);
ScreenText RollRow(int32_t rank, const HiScoreEntry& entry);
ScreenText EntryLine(int32_t rank, int32_t score, std::string_view name, int32_t level);

// The game-over screen's line about the score just made.
ScreenText ScoreLine(int32_t score);

}  // namespace tinsel
