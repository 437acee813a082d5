/*
 * Builds the screens' text lines in fixed buffers. Numbers are formatted into a small local array
 * and appended as text, so both << operators end in the one that enforces Capacity. RollRow and
 * EntryLine both go through ScoreRow, which keeps the title's rows and the name-entry row in the
 * same layout.
 */
#include "screens/screen_text.h"

#include <algorithm>
#include <charconv>

namespace tinsel {

namespace {

constexpr std::string_view Gap = "   ";
constexpr std::string_view LevelWord = "   Level ";

// Room for any 32-bit integer in decimal, sign included.
using NumberChars = std::array<char, 12>;

// The view points into chars, so the caller's array must outlive it. The longest number,
// -2147483648, takes 11 characters and fits.
std::string_view Decimal(NumberChars& chars, int32_t number) {
    const auto result = std::to_chars(chars.data(), chars.data() + chars.size(), number);
    return {chars.data(), static_cast<size_t>(result.ptr - chars.data())};
}

}  // namespace

ScreenText& ScreenText::operator<<(std::string_view piece) {
    // length_ never exceeds Capacity, so the subtraction cannot wrap; a full line takes 0 more
    // characters.
    const size_t count = std::min(piece.size(), Capacity - length_);
    std::copy_n(piece.data(), count, chars_.data() + length_);
    length_ += count;
    return *this;
}

ScreenText& ScreenText::operator<<(int32_t number) {
    NumberChars chars;
    return *this << Decimal(chars, number);
}

// Half the 640-pixel width less 8 for each character: 10 characters start at 240 and end at 400.
int32_t CentredX(std::string_view text) { return 320 - 8 * static_cast<int32_t>(text.size()); }

ScreenText ScoreRow(int32_t rank, std::string_view score, std::string_view name,
                    std::string_view level) {
    ScreenText row;
    // Rank 0 with "500", "bob" and "3" reads "1   500   bob   Level 3".
    row << (rank + 1) << Gap << score << Gap << name << LevelWord << level;
    return row;
}

ScreenText RollRow(int32_t rank, const HiScoreEntry& entry) {
    return ScoreRow(rank, entry.EntryScore, entry.EntryName, entry.EntryLevel);
}

ScreenText EntryLine(int32_t rank, int32_t score, std::string_view name, int32_t level) {
    // Two arrays, because both views must stay intact until ScoreRow has copied them.
    NumberChars scoreChars, levelChars;
    return ScoreRow(rank, Decimal(scoreChars, score), name, Decimal(levelChars, level));
}

ScreenText ScoreLine(int32_t score) {
    ScreenText line;
    line << "a score of a mere " << score << " points.";
    return line;
}

}  // namespace tinsel
