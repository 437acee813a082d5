// The sideways sine sway of the title and message screens.
#pragma once

#include <cstdint>
#include <span>

namespace tinsel {

// How far a phase moves each frame, and the threshold above which it wraps.
// Kept: the threshold is the game's own 6.28, not 2 pi.
constexpr double PhaseStep = 0.15;
constexpr double PhaseWrap = 6.28;

// sin(phase) x amplitude, truncated toward zero: it never rounds.
int32_t WobbleOffset(double phase, int32_t amplitude);

// The title's rule: a phase past the threshold loses 6.28, once a frame, so
// a phase that starts high needs more than one frame to come down.
void AdvanceTitlePhases(std::span<double> phases);

// The message screens' rule: a phase past the threshold starts again at 0.
void AdvanceMessagePhases(std::span<double> phases);

}  // namespace tinsel
