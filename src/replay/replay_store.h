// The replays of the high-score table's entries, one file an entry in
// data/replays/ beside the table's file, saved under the table's lock.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "replay/replay.h"
#include "scores/hiscore_table.h"

namespace tinsel {

// The folder of the replays beside the table's file.
std::filesystem::path ReplayFolder(const std::filesystem::path& scoreFile);

// An entry's file name: its score, its level and its name in hex, so that no
// name a player types can make a path of it ("1250-3-6a6f.replay").
std::string ReplayFileName(const HiScoreEntry& entry);

// Saves `text` as the replay of `entry`, if the table on disk, read again
// under its lock, holds the entry; then removes the replays of ours whose
// entries are no longer in it. A file in the replay's place that is not a
// replay of ours is never replaced (FileRefused); nor is a file that is not
// ours ever removed. Throws what kept it from the disk.
void SaveReplay(const std::filesystem::path& scoreFile, const HiScoreEntry& entry,
                std::string_view text);

// A replay file read and checked, or why it cannot be trusted.
struct StoredReplay {
    bool ok = false;
    Replay replay;
    std::string problem;  // what is wrong with it, for a message
    ReplayError::Kind kind = ReplayError::Kind::NotOurs;
};
StoredReplay ReadReplayFile(const std::filesystem::path& file, std::string_view version);

}  // namespace tinsel
