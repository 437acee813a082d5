/*
 * Converts the high-score table to and from INI text. Both directions build their keys from a word
 * and the entry's 0-based index, Name0 to Name24, so a key changed on one side must change on the
 * other or stored entries read as defaults.
 */
#include "scores/hiscore_format.h"

namespace tinsel {

namespace {

constexpr std::string_view Section = "Scores";
constexpr std::string_view LineEnd = "\r\n";

}  // namespace

HiScores TableFromProfile(const Profile& profile) {
    HiScores table;
    // A default-built entry supplies the fallbacks: a missing Name7 reads as "nobody", a missing
    // Score7 as "0".
    const HiScoreEntry defaults;
    for (int i = 0; i < HiScoreEntries; ++i) {
        const std::string number = std::to_string(i);
        HiScoreEntry& entry = table[i];
        entry.EntryScore = profile.Value(Section, "Score" + number, defaults.EntryScore);
        entry.EntryName = profile.Value(Section, "Name" + number, defaults.EntryName);
        entry.EntryLevel = profile.Value(Section, "Level" + number, defaults.EntryLevel);
    }
    return table;
}

std::string TableText(const HiScores& table) {
    std::string text = "[" + std::string(Section) + "]" + std::string(LineEnd);
    for (int i = 0; i < HiScoreEntries; ++i) {
        const std::string number = std::to_string(i);
        const HiScoreEntry& entry = table[i];
        for (const auto& [key, value] :
             {std::pair{"Name", &entry.EntryName}, std::pair{"Score", &entry.EntryScore},
              std::pair{"Level", &entry.EntryLevel}}) {
            // Entry 0 with the name bob gives "Name0=bob" and CR LF; the value is written without
            // quotes or escaping.
            text.append(key).append(number).append("=").append(*value).append(LineEnd);
        }
    }
    return text;
}

}  // namespace tinsel
