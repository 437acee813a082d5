// The files of the data folder by name: the samples, the songs and their
// renders, the score table and its lock. The game, the generators and their
// checks name them here, and the build makes its lists of them from this file
// (data_files.cmake beside it reads the two enums and the numbering below).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tinsel {

// The sound effects, in the order of their files: sample k is "00k.t98".
enum class Sample : int32_t {
    Matching,  // the field has come to rest and the matcher runs
    Move,      // the Down key, and a sideways move that took place
    Found,     // the matcher found a shape
    Turn,      // the Up key turned the piece
    LevelUp,   // a landing raised the level
    Taken,     // a new piece found a cell of its place taken, once a cell
};
constexpr int32_t SampleCount = static_cast<int32_t>(Sample::Taken) + 1;

// The songs, in the order of their files: song n is file FirstSongNumber + n.
enum class Song : int32_t {
    Intro,      // the intro story
    Title,      // the title screen
    GameOver,   // a score that earned no place
    NameEntry,  // a score that earned a place
    Game,       // the game and its curtain
};
constexpr int32_t SongCount = static_cast<int32_t>(Song::Game) + 1;

// The folder's numbering: samples from 000, songs from 006, the scores at
// 011. A player's score file keeps its name, so the samples and songs have
// to fit below it.
constexpr int32_t FirstSongNumber = 6;
constexpr int32_t ScoreFileNumber = 11;
static_assert(SampleCount <= FirstSongNumber && FirstSongNumber + SongCount <= ScoreFileNumber,
              "the data folder's numbers overlap");

// Sample k: "000.t98" .. "005.t98".
std::string SampleFile(Sample sample);

// Song n: "006.t98" .. "010.t98".
std::string SongFile(Song song);

// The render the build makes of a song file, beside it:
// "data/006.t98" -> "data/006.ogg".
std::string SongRenderPath(const std::string& songPath);

// The high-score table, the one file of the folder the player writes.
constexpr std::string_view ScoreFile = "011.t98";

// The lock held around replacing a shared file: "011.t98" -> "011.t98.lock".
std::filesystem::path LockFile(const std::filesystem::path& file);

// A path given as UTF-8 text, as path.string() and SDL give them. Never
// std::filesystem::path(text): on Windows that reads a byte a character, and
// the folder "Zoë" comes back as "ZoÃ«".
std::filesystem::path PathOfText(std::string_view text);

}  // namespace tinsel
