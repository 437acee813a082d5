// A soft limiter for the output: whatever the songs and effects add up to, it
// never reaches full scale. Quiet passages go through untouched; above the
// knee the level bends smoothly towards the ceiling, the gain held on a peak
// and let back up slowly, so the limiting is heard as a dip, not a crackle.
#pragma once

#include <span>

namespace tinsel {

class SoftLimiter {
public:
    static constexpr float Knee = 0.6f;  // -4.4 dBFS: below it, nothing changes
    // -1.4 dBFS: no output sample goes past it, and what a converter makes
    // between the samples stays under -1 dB of full scale.
    static constexpr float Ceiling = 0.85f;

    explicit SoftLimiter(int rate);

    // Limits interleaved stereo frames in place.
    void Process(std::span<float> frames);

private:
    float release_;       // how much of the held peak is kept per frame
    float envelope_ = 0;  // the held peak
};

}  // namespace tinsel
