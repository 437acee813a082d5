// The volume settings' curve, shared by the effects and the music.
#pragma once

#include <algorithm>

namespace tinsel {

// The gain of a volume of `percent`, 0..100: its square, so that each step of
// ten sounds like a step, where a straight line would hardly be heard near the
// top and fall off a cliff near the bottom.
constexpr float VolumeGain(int percent) {
    const float part = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
    return part * part;
}

}  // namespace tinsel
