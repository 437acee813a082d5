// The constants of the game's rules: block types, points and the level table.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/image_catalogue.h"

namespace tinsel {

constexpr int Columns = 10;
constexpr int Rows = 18;
constexpr int BlockTypes = 8;
constexpr int MaxLevel = 25;

// Animation length of each block type: its frames in the image library.
static_assert(OrnamentTypes.size() == BlockTypes);
constexpr std::array<int32_t, BlockTypes> FrameCount = [] {
    std::array<int32_t, BlockTypes> counts{};
    size_t at = 0;
    for (const OrnamentType& type : OrnamentTypes) counts.at(at++) = type.frameCount;
    return counts;
}();

constexpr int32_t PointsPerLanding = 25;
constexpr int32_t PointsPerMove = 1;
constexpr int32_t PointsPerDownKey = 1;
constexpr int32_t PointsPerShape = 250;

// One entry per level, indexed by level - 1. LevelReachedAt[L] is the landing
// count that takes level L to L + 1.
constexpr std::array<int32_t, MaxLevel> LevelReachedAt = {
    0,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120,
    130, 140, 150, 160, 180, 200, 225, 250, 275, 300, 350, 500};
constexpr std::array<int32_t, MaxLevel> LevelTypeBase = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 2,
                                                         1, 0, 1, 2, 1, 0, 1, 0, 0, 0, 0, 0};
constexpr std::array<int32_t, MaxLevel> LevelTypeCount = {4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5,
                                                          5, 6, 6, 6, 6, 7, 7, 8, 8, 8, 8, 8};
constexpr std::array<int32_t, MaxLevel> LevelDropInterval = {20, 20, 20, 20, 20, 19, 19, 19, 19,
                                                             18, 18, 18, 17, 17, 17, 16, 16, 15,
                                                             15, 14, 14, 13, 12, 11, 10};

// A removal wears the marked blocks away over this many frames.
constexpr int32_t ShrinkFrames = 12;

// What a new game starts with, before the first landing loads level 1's row.
constexpr int32_t StartDropInterval = 16;
constexpr int32_t StartTypeCount = 3;

}  // namespace tinsel
