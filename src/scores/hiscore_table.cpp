/*
 * Ranks a score against the stored table and makes room for a new entry. Scores stay text in the
 * table and are parsed at each comparison; RankFor's result is the index InsertEntry takes, once
 * the caller has ruled out NoPlace.
 */
#include "scores/hiscore_table.h"

#include <charconv>

namespace tinsel {

std::optional<int32_t> StoredNumber(std::string_view text) {
    // from_chars takes a minus but no plus, so the plus is dropped first; "+-5" must then be
    // refused here, or it would read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring stop to reach the end refuses "12x", where parsing halts after the 2.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Chosen: a stored score that is no number counts as 0, the lowest place.
int32_t StoredScoreValue(std::string_view text) { return StoredNumber(text).value_or(0); }

int32_t RankFor(const HiScores& table, int32_t score) {
    int32_t rank = NoPlace;
    // Running upwards from the last place lets the smallest matching index be the final one
    // assigned.
    for (int32_t n = HiScoreEntries - 1; n >= 0; --n) {
        if (StoredScoreValue(table[n].EntryScore) < score) rank = n;
    }
    return rank;
}

void InsertEntry(HiScores& table, int32_t rank, HiScoreEntry entry) {
    HiScoreEntry& place = table.at(rank);  // checked before anything moves
    // Copying from the bottom up saves each entry before it is overwritten; at rank 24 nothing
    // moves and the last entry is replaced.
    for (int32_t i = HiScoreEntries - 2; i >= rank; --i) table[i + 1] = table[i];
    place = std::move(entry);
}

bool IsNameCharacter(uint8_t key) {
    // The numeric ranges are ASCII: 44 to 59 covers the digits and , - . / : ; while 39 to 42 is '
    // ( ) * and 32 to 33 is the space and !.
    const auto within = [key](int first, int last) { return key >= first && key <= last; };
    return within('a', 'z') || within('A', 'Z') || within(44, 59) || within(39, 42) ||
           within(32, 33);
}

}  // namespace tinsel
