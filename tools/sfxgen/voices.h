// The sound sources: struck bars and bells as sums of decaying partials, FM bells,
// noise bursts and a falling body for thuds.
#pragma once

#include <span>

#include "signal.h"

namespace sfx {

// One mode of a struck body: frequency as a ratio of the fundamental, its level and
// the time it takes to fall to 1/e.
struct Partial {
    double ratio, amp, decaySeconds;
};

// A struck bar, bell or block: the partials ring from phase zero after a short attack.
Signal Struck(double freqHz, std::span<const Partial> partials, double seconds,
              double attackSeconds);

// A two-operator FM bell: the modulation index fades faster than the level, so the
// tone starts clangy and ends pure.
struct FmBellTone {
    double freqHz, modRatio, index, indexDecaySeconds, decaySeconds;
};
Signal FmBell(const FmBellTone& tone, double seconds, double attackSeconds);

// White noise under an attack ramp and an exponential decay.
Signal NoiseBurst(Noise& noise, double seconds, double attackSeconds, double decaySeconds);

// A sine whose pitch falls exponentially from `startHz` towards `endHz`.
struct FallingTone {
    double startHz, endHz, glideSeconds, decaySeconds;
};
Signal Falling(const FallingTone& tone, double seconds, double attackSeconds);

}  // namespace sfx
