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

// Adds the entry of a game that scored `score` to the table as it is on
// disk now, read again under the file's lock since other games may have
// saved meanwhile, and writes the result; an entry that no longer ranks is
// dropped. `table` becomes the merged table before anything is written, so a
// failed save keeps it in memory. Throws what kept it from the disk.
void SaveEntry(const std::filesystem::path& file, HiScores& table, const HiScoreEntry& entry,
               int32_t score);

}  // namespace tinsel
