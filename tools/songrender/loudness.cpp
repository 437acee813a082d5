/*
 * Measures loudness by filtering a copy of the audio, averaging its energy over overlapping
 * windows and turning the averages into decibels. KWeighted and Blocks do the shared work.
 * IntegratedLoudness then averages the windows that pass two gates, while LoudestWindow takes the
 * highest one. Both give minus infinity when no window is left to measure.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace songrender {
namespace {

// Coefficients already divided by a0, which is therefore 1 and not stored.
struct Biquad {
    double b0, b1, b2, a1, a2;
};

// The two stages of the K-weighting, designed for any rate from the
// standard's analogue prototypes.
Biquad Shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double a = std::pow(10.0, gainDb / 40), w0 = 2 * std::numbers::pi * f0 / rate;
    const double alpha = std::sin(w0) / (2 * q), c = std::cos(w0), s = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + s;
    return {a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - s) / a0};
}

Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double w0 = 2 * std::numbers::pi * f0 / rate, alpha = std::sin(w0) / (2 * q);
    const double c = std::cos(w0), a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Works in place on one channel of interleaved stereo, so a second call continues from the first
// one's output. Each call starts from silence.
void Filter(const Biquad& f, std::vector<float>& samples, size_t channel) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = channel; i < samples.size(); i += 2) {
        const double x = samples[i];
        const double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
        // The older values must move first, or x2 and y2 would receive the new sample.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        samples[i] = static_cast<float>(y);
    }
}

double Lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

// Mean square (both channels summed) of each window of `length` frames, every `step`.
std::vector<double> Blocks(const std::vector<float>& weighted, size_t length, size_t step) {
    // prefix[k] holds the energy of the first k frames, so a window costs one subtraction whatever
    // its length.
    std::vector<double> prefix(weighted.size() / 2 + 1, 0.0);
    for (size_t i = 0; i + 1 < weighted.size(); i += 2)
        prefix[i / 2 + 1] = prefix[i / 2] + double(weighted[i]) * weighted[i] +
                            double(weighted[i + 1]) * weighted[i + 1];
    std::vector<double> blocks;
    // The prefix list has one entry more than there are frames, so a window ending on the last
    // frame still counts: with 10 frames and length 4, start 6 passes as 10 < 11. Audio shorter
    // than a window gives no blocks.
    for (size_t start = 0; start + length < prefix.size(); start += step)
        blocks.push_back((prefix[start + length] - prefix[start]) / static_cast<double>(length));
    return blocks;
}

}  // namespace

std::vector<float> KWeighted(Audio audio) {
    std::vector<float> weighted(audio.frames.begin(), audio.frames.end());
    for (size_t channel = 0; channel < 2; ++channel) {
        Filter(Shelf(audio.rate), weighted, channel);
        Filter(HighPass(audio.rate), weighted, channel);
    }
    return weighted;
}

double IntegratedLoudness(Audio audio) {
    // At 48000 Hz this is 19200 frames with a step of 4800, so neighbouring blocks overlap by
    // three quarters.
    const auto blockLength = static_cast<size_t>(0.4 * audio.rate);
    const std::vector<double> blocks = Blocks(KWeighted(audio), blockLength, blockLength / 4);
    // Averages energy, not decibels. Returns 0 when no block passes, which a passing block cannot
    // produce.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks)
            if (Lufs(block) > gate) sum += block, ++count;
        return count ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70);
    if (absolute <= 0) return -std::numeric_limits<double>::infinity();
    // The second gate lies 10 below the first result: a mean of -20 sets it at -30, so quiet
    // passages do not pull the figure down.
    return Lufs(gatedMean(Lufs(absolute) - 10));
}

double LoudestWindow(Audio audio, double seconds) {
    const auto length = static_cast<size_t>(seconds * audio.rate);
    const std::vector<double> blocks =
        Blocks(KWeighted(audio), length, std::max<size_t>(length / 5, 1));
    if (blocks.empty()) return -std::numeric_limits<double>::infinity();
    return Lufs(*std::max_element(blocks.begin(), blocks.end()));
}

}  // namespace songrender
