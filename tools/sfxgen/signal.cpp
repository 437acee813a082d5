/*
 * Turns seconds into frame counts and mixes, fades, scales and squeezes signals in place. Saturate
 * builds on NormalizePeak, and its result no longer peaks at full scale, so a caller that wants a
 * set level normalizes again afterwards. Noise steps one 32-bit state per value drawn.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>

namespace sfx {

size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

double TimeOf(size_t frame) { return static_cast<double>(frame) / SampleRate; }

void AddAt(Signal& mix, const Signal& part, double atSeconds, double gain) {
    const size_t start = Frames(atSeconds);
    if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(part[i] * gain);
}

void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
    const size_t n = signal.size();
    const size_t in = std::min(n, Frames(fadeInSeconds));
    const size_t out = std::min(n, Frames(fadeOutSeconds));
    // With no fade-in the loop never runs, so nothing divides by zero; where the two ramps
    // overlap, their gains multiply.
    for (size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i)
        signal[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void NormalizePeak(Signal& signal, double dbfs) {
    float peak = 0.0f;
    for (float v : signal) peak = std::max(peak, std::fabs(v));
    // Silence has no peak to scale by and is left as it is.
    if (peak == 0.0f) return;
    const auto scale = static_cast<float>(std::pow(10.0, dbfs / 20.0) / peak);
    for (float& v : signal) v *= scale;
}

void Saturate(Signal& signal, double drive) {
    // Peak 1 first, so drive acts alike at any input level: at drive 3, 1.0 becomes 0.995 and 0.5
    // becomes 0.905.
    NormalizePeak(signal, 0.0);
    double sum = 0;
    for (float& v : signal) sum += v = static_cast<float>(std::tanh(drive * v));
    // A lopsided first peak, squeezed, would leave an offset behind.
    const auto mean =
        static_cast<float>(sum / static_cast<double>(std::max<size_t>(signal.size(), 1)));
    for (float& v : signal) v -= mean;
}

float Noise::Next() {
    // xorshift32: tiny, portable and fully determined by the seed.
    state_ ^= state_ << 13;
    // Zero would map to itself for good, which is why the constructor replaces a zero seed.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

double Noise::Between(double lo, double hi) { return lo + (hi - lo) * (Next() + 1.0) / 2.0; }

}  // namespace sfx
