// The files of the data folder by name: the samples, the songs and their
// renders, the score table and its lock. The game, the generators and their
// checks name them here; the build's own list is data_files.cmake beside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tinsel {

constexpr int32_t SampleCount = 6;
constexpr int32_t SongCount = 5;

// Sample k: "000.t98" .. "005.t98".
std::string SampleFile(int32_t sample);

// Song n: "006.t98" .. "010.t98".
std::string SongFile(int32_t song);

// The render the build makes of a song file, beside it:
// "data/006.t98" -> "data/006.ogg".
std::string SongRenderPath(const std::string& songPath);

// The high-score table, the one file of the folder the player writes.
constexpr std::string_view ScoreFile = "011.t98";

// The lock held around replacing a shared file: "011.t98" -> "011.t98.lock".
std::filesystem::path LockFile(const std::filesystem::path& file);

}  // namespace tinsel
