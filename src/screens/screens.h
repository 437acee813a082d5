// The attract and message screens: what they keep between frames, and how
// each draws its frame and shows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "render/render_state.h"
#include "scores/hiscore_table.h"

namespace tinsel {

// Element k of a sway starts half a radian after element k - 1.
template <size_t N>
constexpr std::array<double, N> StartingPhases() {
    std::array<double, N> phases{};
    for (size_t k = 0; k < N; ++k) phases[k] = 0.5 * static_cast<double>(k);
    return phases;
}

struct ScreenState {
    int32_t IntroScroll = 0, BandScroll = 0;
    std::array<double, 27> TitlePhases = StartingPhases<27>();
    int32_t TitleTicks = 0;
    std::array<double, 5> GameOverPhases = StartingPhases<5>();
    std::array<double, 5> NameEntryPhases = StartingPhases<5>();
    int32_t GameOverTicks = 0;
};

void Intro(ScreenState& screens, RenderState& render, Video& video);
// The title with the high-score table's roll.
void DrawPresentation(ScreenState& screens, RenderState& render, Video& video,
                      const HiScores& table);
// True on the screen's last frame: it leaves by itself.
bool GameOver(ScreenState& screens, RenderState& render, Video& video, int32_t score);
// The entry line shows the place `rank` (0-based) with the name typed so far.
void GetName(ScreenState& screens, RenderState& render, Video& video, int32_t rank, int32_t score,
             std::string_view name, int32_t level);

}  // namespace tinsel
