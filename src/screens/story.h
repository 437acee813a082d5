// The story that rises through the intro, one entry a screen line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tinsel {

constexpr int32_t StoryLineCount = 60;

// Lower case, at most 39 characters a line so that each fits the screen
// when centred; empty lines part the paragraphs.
extern const std::array<std::string_view, StoryLineCount> StoryLines;

}  // namespace tinsel
