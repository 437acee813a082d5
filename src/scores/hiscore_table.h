// The 25 best results, kept as text all the way through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinsel {

constexpr int HiScoreEntries = 25;
constexpr int32_t NoPlace = 26;
constexpr size_t MaxNameLength = 16;

struct HiScoreEntry {
    std::string EntryName = "nobody";
    std::string EntryScore = "0";
    std::string EntryLevel = "0";
    bool operator==(const HiScoreEntry&) const = default;
};

using HiScores = std::array<HiScoreEntry, HiScoreEntries>;

// A stored number: a 32-bit decimal with an optional sign, or nothing for
// other text (empty, letters, trailing junk, out of range).
std::optional<int32_t> StoredNumber(std::string_view text);

// A stored score as a number; text that is no number counts as 0, so that a
// hand-edited file cannot stop the ranking.
int32_t StoredScoreValue(std::string_view text);

// The place a finished game's score earns: the smallest index whose stored
// score is below it (the table is not assumed to be in order), else NoPlace.
// An equal score does not beat a stored one.
int32_t RankFor(const HiScores& table, int32_t score);

// Moves the entries from `rank` on down one place, dropping the last, and
// puts `entry` at `rank` (0..24).
void InsertEntry(HiScores& table, int32_t rank, HiScoreEntry entry);

// The characters a player can type into a name.
bool IsNameCharacter(uint8_t key);

// An entry this game made that its file does not hold yet, and the score
// that places it.
struct UnsavedEntry {
    HiScoreEntry entry;
    int32_t score = 0;
    bool operator==(const UnsavedEntry&) const = default;
};

// What the game keeps of the high scores: the table, the place the last game
// earned, and the name typed for it so far; and for the saves, the table as
// its file held it when last read or written, and the entries made since that
// the file lacks, in the order they were made.
struct ScoreState {
    HiScores HiScoreTable{};
    int32_t HiScoreRank = 0;
    std::string NameBuffer;
    HiScores FileTable{};
    std::vector<UnsavedEntry> UnsavedEntries;
};

}  // namespace tinsel
