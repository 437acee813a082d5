// The 25 best results, kept as text all the way through.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

}  // namespace tinsel
