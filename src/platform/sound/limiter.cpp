#include "platform/sound/limiter.h"

#include <algorithm>
#include <cmath>

namespace tinsel {

namespace {

constexpr float ReleaseSeconds = 0.15f;

// The level an envelope of `level` is brought to: itself up to the knee, then
// a curve that meets the ceiling only at infinity.
float Bent(float level) {
    constexpr float room = SoftLimiter::Ceiling - SoftLimiter::Knee;
    if (level <= SoftLimiter::Knee) return level;
    return SoftLimiter::Knee + room * std::tanh((level - SoftLimiter::Knee) / room);
}

bool AnyOverKnee(std::span<const float> samples) {
    bool over = false;
    for (const float sample : samples) over |= std::abs(sample) > SoftLimiter::Knee;
    return over;
}

}  // namespace

SoftLimiter::SoftLimiter(int rate)
    : release_(std::exp(-1.0f / (ReleaseSeconds * static_cast<float>(rate)))) {}

void SoftLimiter::Process(std::span<float> frames) {
    // Below the knee the envelope sets no gain, and whatever it holds there is
    // outgrown by the first peak above it: a quiet block can pass as it is.
    if (envelope_ <= Knee && !AnyOverKnee(frames)) return;
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        float& left = frames[i];
        float& right = frames[i + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        envelope_ = std::max(peak, envelope_ * release_);
        if (envelope_ <= Knee) continue;
        // The envelope is never below the frame's peak, so neither side passes Bent(envelope).
        const float gain = Bent(envelope_) / envelope_;
        left *= gain;
        right *= gain;
    }
}

}  // namespace tinsel
