// Loudness of stereo float audio as ITU-R BS.1770 and EBU R 128 measure it,
// through libebur128: what the build levels the songs and the effects by and
// what the checks measure the renders and the game's recorded output with.
#pragma once

#include <span>
#include <vector>

namespace loudness {

// Interleaved stereo frames at `rate`.
struct Audio {
    std::span<const float> frames;
    int rate;
};

// Integrated (gated) loudness over the whole, in LUFS; -inf for silence.
double IntegratedLoudness(Audio audio);

// The loudness of the loudest window of `seconds` (at most 3 s), stepped by
// a fifth of the window at most and a fortieth at least (10 ms for the
// momentary); -inf for silence.
double LoudestWindow(Audio audio, double seconds);

// The loudest momentary loudness (400 ms windows), in LUFS.
inline double LoudestMomentary(Audio audio) { return LoudestWindow(audio, 0.4); }

// The loudness range (EBU Tech 3342), in LU.
double LoudnessRange(Audio audio);

// The true peak over both channels (4x oversampled), in dBTP; -inf for silence.
double TruePeak(Audio audio);

// The loudness of each window of `seconds` stepped by `step`, in LUFS.
std::vector<double> WindowSeries(Audio audio, double seconds, double step);

}  // namespace loudness
