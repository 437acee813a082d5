#include "scores/score_store.h"

#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"
#include "scores/hiscore_format.h"

namespace tinsel {

namespace {

constexpr size_t NamedJunkValues = 3;

Profile ParseText(std::string_view text) {
    return ParseProfile(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// "Score3, Level7 and 2 more", or nothing when every number is one.
std::string JunkValues(const HiScores& table) {
    std::vector<std::string> keys;
    for (int i = 0; i < HiScoreEntries; ++i) {
        if (!StoredNumber(table[i].EntryScore)) keys.push_back("Score" + std::to_string(i));
        if (!StoredNumber(table[i].EntryLevel)) keys.push_back("Level" + std::to_string(i));
    }
    std::string named;
    for (size_t k = 0; k < std::min(keys.size(), NamedJunkValues); ++k) {
        named += (k == 0 ? "" : ", ") + keys[k];
    }
    if (keys.size() > NamedJunkValues)
        named += " and " + std::to_string(keys.size() - NamedJunkValues) + " more";
    return named;
}

StoredTable TableOf(const std::string& bytes) {
    const Profile profile = ParseText(bytes);
    StoredTable stored;
    if (!profile.HasSection("Scores")) {
        // An empty file holds nothing to lose; anything else is not a table.
        stored.ours = bytes.empty();
        stored.problem = bytes.empty()
                             ? "holds no [Scores] section: the table starts from its defaults"
                             : "holds no [Scores] section";
        stored.found = stored.ours;
        return stored;
    }
    stored.table = TableFromProfile(profile);
    stored.found = true;
    const std::string junk = JunkValues(stored.table);
    if (!junk.empty()) {
        stored.problem =
            "has values that are not numbers (" + junk + "): a score that is not one counts as 0";
    }
    return stored;
}

// The table as a later read of its file gives it: names lose their outer
// blanks and quotes on the way.
HiScores ReadBack(const HiScores& table) { return TableFromProfile(ParseText(TableText(table))); }

}  // namespace

StoredTable ReadStoredTable(const std::filesystem::path& file) {
    const FileContents contents = ReadBoundedFile(file, MaxScoreFileBytes);
    switch (contents.status) {
        case FileContents::Status::Missing: return {};
        case FileContents::Status::Read: return TableOf(contents.bytes);
        default: return {HiScores{}, false, false, contents.problem};
    }
}

void SaveEntry(const std::filesystem::path& file, ScoreState& scores, const UnsavedEntry& added) {
    std::optional<FileLock> lock;
    std::exception_ptr lockFailure;
    try {
        lock.emplace(file);
    } catch (const std::exception&) {
        lockFailure = std::current_exception();
    }
    const StoredTable stored = ReadStoredTable(file);
    std::vector<UnsavedEntry> unsaved = scores.UnsavedEntries;
    if (stored.found && stored.table == ReadBack(scores.HiScoreTable)) {
        // The file holds all this game holds: a save failed after its write.
        scores.FileTable = scores.HiScoreTable;
        unsaved.clear();
    } else if (stored.found && stored.table != ReadBack(scores.FileTable)) {
        scores.FileTable = stored.table;  // another game saved meanwhile
    }
    // Unless another game saved meanwhile, the table held is written as it is,
    // so a name is kept as typed until the next start reads it.
    HiScores table = scores.FileTable;
    unsaved.push_back(added);
    std::vector<UnsavedEntry> placed;
    for (UnsavedEntry& entry : unsaved) {
        const int32_t rank = RankFor(table, entry.score);
        if (rank == NoPlace) continue;  // the games saved meanwhile all scored more
        InsertEntry(table, rank, entry.entry);
        placed.push_back(std::move(entry));
    }
    scores.HiScoreTable = table;
    scores.UnsavedEntries = std::move(placed);
    if (scores.UnsavedEntries.empty()) return;
    if (lockFailure) std::rethrow_exception(lockFailure);
    if (!stored.ours) throw FileRefused(file, stored.problem);
    ReplaceFile(file, TableText(table));
    scores.FileTable = table;
    scores.UnsavedEntries.clear();
}

}  // namespace tinsel
