// Loudness of stereo float audio as ITU-R BS.1770 measures it (K-weighted,
// gated), in LUFS: what the renderer normalises the songs by and what the
// checks measure the songs and effects with.
#pragma once

#include <span>
#include <vector>

namespace songrender {

// Interleaved stereo frames at `rate`.
struct Audio {
    std::span<const float> frames;
    int rate;
};

// Integrated loudness over the whole; -inf for silence.
double IntegratedLoudness(Audio audio);

// The loudness of the loudest `seconds` window (stepped by a fifth of it).
double LoudestWindow(Audio audio, double seconds);

// The audio K-weighted, as the measures above hear it.
std::vector<float> KWeighted(Audio audio);

}  // namespace songrender
