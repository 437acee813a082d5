// The game's own data files (samples, songs, renders) copied into the
// player's data folder, where the high scores live beside them.
#pragma once

#include <filesystem>

namespace tinsel {

// Copies each of the game's data files in `from` (the samples, the songs and
// their renders, by data_files.h) into `to` where it is missing or differs,
// each replaced whole. The score file is the player's: never copied, never
// touched. Throws std::exception when a file is missing or cannot be read or
// replaced.
void RefreshGameData(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tinsel
