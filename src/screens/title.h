// The layout of the title screen's high-score roll.
#pragma once

#include <cstdint>

namespace tinsel {

// The top of roll row `row` at `titleTicks`: row 0 enters from the bottom
// edge when the roll begins, and the rows rise 2 pixels a frame.
constexpr int32_t RollRowY(int32_t titleTicks, int32_t row) {
    return 780 - 2 * titleTicks + 40 * row;
}

}  // namespace tinsel
