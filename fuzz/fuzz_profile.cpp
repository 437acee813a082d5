// Any bytes as the high-score file, read as the game reads it: every value
// the table gets is bounded and holds no line end, and ranking never fails.
#include <cstdlib>
#include <string_view>

#include "scores/hiscore_format.h"

namespace {

void CheckValue(std::string_view value) {
    if (value.size() > tinsel::MaxProfileValue) std::abort();
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tinsel::HiScores table = tinsel::TableFromProfile(tinsel::ParseProfile({data, size}));
    for (const tinsel::HiScoreEntry& entry : table) {
        CheckValue(entry.EntryName);
        CheckValue(entry.EntryScore);
        CheckValue(entry.EntryLevel);
        tinsel::StoredScoreValue(entry.EntryScore);
    }
    tinsel::RankFor(table, 1000);
    return 0;
}
