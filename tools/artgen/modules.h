// The drawing modules of the art generator. Each returns its pictures in any
// order; main checks that every index 0..245 comes exactly once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture.h"

namespace artgen {

// Texts about the makers, from the build's configuration.
struct Credits {
    std::string title = "tinsel";
    std::string author = "the tinsel workshop";
};

// Colours that pictures of different modules must agree on, so that edges are
// blended over what they will really sit on.
constexpr uint32_t NightSky = 0xFF121E42;      // mid tone of the playfield sky
constexpr uint32_t TextBackdrop = 0xFF241A12;  // what the font mostly sits on
constexpr uint32_t IntroCream = 0xFFF9F9F4;    // palette entry 15, the intro band

std::vector<Picture> DrawCaption(const Credits& credits);  // 0
std::vector<Picture> DrawIntro();                          // 1-10
std::vector<Picture> DrawPlayScreen();                     // 11, 13-17 (14-17 as crops), 18, 19
std::vector<Picture> DrawBanners();                        // 12, 20, 21
std::vector<Picture> DrawFont();                           // 22-68
std::vector<Picture> DrawOrnaments();                      // 69-245

}  // namespace artgen
