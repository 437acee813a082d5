// The table's layout in its INI file (ScoreFile, platform/files/data_files.h).
#pragma once

#include <string>

#include "scores/hiscore_table.h"
#include "scores/profile_reader.h"

namespace tinsel {

// The table as read from the file's "Scores" section; missing keys give the
// defaults, and the values are taken as they are.
HiScores TableFromProfile(const Profile& profile);

// The whole file: "[Scores]", then Name<i>, Score<i> and Level<i> for each
// entry, 76 lines each ending CR LF.
std::string TableText(const HiScores& table);

}  // namespace tinsel
