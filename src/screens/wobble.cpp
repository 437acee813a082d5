/*
 * Turns phases into whole-pixel shifts and moves them on by a step. Subtracting at the wrap keeps
 * the overshoot, 6.30 becoming 0.02, while restarting at 0 drops it.
 */
#include "screens/wobble.h"

#include <cmath>

namespace tinsel {

int32_t WobbleOffset(double phase, int32_t amplitude) {
    // Phase 0.5 with amplitude 25 gives 11.98, hence 11.
    return static_cast<int32_t>(std::sin(phase) * amplitude);
}

void AdvanceTitlePhases(std::span<double> phases) {
    for (double& phase : phases) {
        phase += PhaseStep;
        if (phase > PhaseWrap) phase -= PhaseWrap;
    }
}

void AdvanceMessagePhases(std::span<double> phases) {
    for (double& phase : phases) {
        phase += PhaseStep;
        if (phase > PhaseWrap) phase = 0.0;
    }
}

}  // namespace tinsel
