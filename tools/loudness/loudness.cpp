/*
 * Measures interleaved stereo audio through libebur128 in two ways. Figures for a whole recording
 * go through OfWhole, which feeds a meter every frame and then asks it once; windowed ones go
 * through EachWindow, which fills one window, then feeds a stride at a time and hands each reading
 * to a callback. Each measurement opens its own meter, so calls share no state.
 */
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace loudness {
namespace {

struct StateFree {
    // ebur128_destroy takes the pointer's address and nulls it, which here touches only this
    // parameter.
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using State = std::unique_ptr<ebur128_state, StateFree>;

State Open(const Audio& audio, int mode, unsigned long windowMs = 400) {
    State state(ebur128_init(2, static_cast<unsigned long>(audio.rate), mode));
    if (!state) throw std::runtime_error("the loudness meter cannot be set up");
    // A momentary meter already holds 400 ms, so only a longer window needs its history enlarged,
    // before any frames go in.
    if (windowMs > 400 && ebur128_set_max_window(state.get(), windowMs) != EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter cannot hold a window that long");
    return state;
}

size_t FrameCount(const Audio& audio) { return audio.frames.size() / 2; }

void Add(ebur128_state* state, const Audio& audio, size_t from, size_t count) {
    if (count == 0) return;
    if (ebur128_add_frames_float(state, audio.frames.data() + 2 * from, count) != EBUR128_SUCCESS)
        throw std::runtime_error("the loudness meter cannot take the audio");
}

// Feeds the audio a step at a time and reads the window after each step that
// fills one.
template <typename Read>
void EachWindow(const Audio& audio, double seconds, double step, Read read) {
    const auto windowMs = static_cast<unsigned long>(std::lround(seconds * 1000));
    const State state = Open(audio, EBUR128_MODE_M, std::max(windowMs, 400ul));
    const auto window = static_cast<size_t>(std::lround(seconds * audio.rate));
    // At least one frame, since a stride of zero would keep the loop below from ever ending.
    const auto stride = std::max<size_t>(static_cast<size_t>(std::lround(step * audio.rate)), 1);
    const size_t total = FrameCount(audio);
    // Audio shorter than one window yields no reading: WindowSeries returns an empty list and
    // LoudestWindow minus infinity.
    if (total < window) return;
    Add(state.get(), audio, 0, window);
    for (size_t at = window;; at += stride) {
        double value = 0;
        ebur128_loudness_window(state.get(), windowMs, &value);
        read(value);
        // One second at 48 kHz, with a 0.4 s window and 0.1 s step, is read at frames 19200, 24000
        // and on to 48000, seven times; a tail shorter than a stride is left out.
        if (at + stride > total) break;
        Add(state.get(), audio, at, stride);
    }
}

// Feeds the whole audio, then asks `query` of the meter.
template <typename Query>
double OfWhole(const Audio& audio, int mode, Query query) {
    const State state = Open(audio, mode);
    Add(state.get(), audio, 0, FrameCount(audio));
    return query(state.get());
}

}  // namespace

double IntegratedLoudness(Audio audio) {
    return OfWhole(audio, EBUR128_MODE_I, [](ebur128_state* state) {
        double value = 0;
        ebur128_loudness_global(state, &value);
        return value;
    });
}

double LoudestWindow(Audio audio, double seconds) {
    double loudest = -std::numeric_limits<double>::infinity();
    // A 3 s window steps by 75 ms and a 0.4 s one by 10 ms; below 50 ms the fifth takes over, so
    // 20 ms steps by 4 ms.
    EachWindow(audio, seconds, std::min(seconds / 5, std::max(0.01, seconds / 40)),
               [&](double value) { loudest = std::max(loudest, value); });
    return loudest;
}

std::vector<double> WindowSeries(Audio audio, double seconds, double step) {
    std::vector<double> series;
    EachWindow(audio, seconds, step, [&](double value) { series.push_back(value); });
    return series;
}

double LoudnessRange(Audio audio) {
    return OfWhole(audio, EBUR128_MODE_LRA, [](ebur128_state* state) {
        double value = 0;
        ebur128_loudness_range(state, &value);
        return value;
    });
}

double TruePeak(Audio audio) {
    return OfWhole(audio, EBUR128_MODE_TRUE_PEAK, [](ebur128_state* state) {
        double peak = 0;
        for (unsigned int channel = 0; channel < 2; ++channel) {
            double value = 0;
            ebur128_true_peak(state, channel, &value);
            peak = std::max(peak, value);
        }
        // A peak of 0 gives minus infinity here, and full scale, 1.0, gives 0.
        return 20 * std::log10(peak);
    });
}

}  // namespace loudness
