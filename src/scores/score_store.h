// The table's file in the data folder, as start-up finds it and as every
// save finds it again: several games may share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "scores/hiscore_table.h"

namespace tinsel {

// A real scores file is about 1.5 KB; a larger one is not a table of ours.
constexpr size_t MaxScoreFileBytes = 1 << 20;

struct StoredTable {
    HiScores table;       // the file's entries, the defaults for what it lacks
    bool found = false;   // the file is there and holds a table of ours
    bool ours = true;     // no file, or a table of ours: a save may replace it
    std::string problem;  // what is wrong with the file, for a message; empty when nothing is
};

// A file that cannot be read, is not a regular file, is too large, or holds
// something else than a table is not ours; an empty one is an empty table.
StoredTable ReadStoredTable(const std::filesystem::path& file);

// Adds `added` to the table as it is on disk now, read again under the
// file's lock since other games may have saved meanwhile, together with every
// entry this game still holds unsaved, each placed by the ranking in the order
// it was made; an entry that no longer ranks is dropped. Writes the result
// when any entry of this game is left. The table shown becomes the merged one
// before anything is written, and the entries stay unsaved until a write
// succeeds, so that the next save that can write keeps them. Throws what kept
// the table from the disk.
void SaveEntry(const std::filesystem::path& file, ScoreState& scores, const UnsavedEntry& added);

}  // namespace tinsel
