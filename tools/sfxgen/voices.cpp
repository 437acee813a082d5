/*
 * Synthesizes each voice frame by frame from the time since its start. The four voices share one
 * pattern: a buffer of the requested length, an attack ramp times an exponential decay, and a
 * closing FadeEdges over ReleaseSeconds. They keep nothing between calls; NoiseBurst alone
 * advances state, in the Noise its caller passes, so the order of calls on one Noise changes the
 * sound.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {

using std::numbers::pi;

namespace {

// Every tone ends on zero, even one cut short while still ringing.
constexpr double ReleaseSeconds = 0.008;

// An attack of zero means full level from the first frame, and avoids the division.
double Attack(double t, double attackSeconds) {
    return attackSeconds > 0.0 ? std::min(1.0, t / attackSeconds) : 1.0;
}

}  // namespace

Signal Struck(double freqHz, std::span<const Partial> partials, double seconds,
              double attackSeconds) {
    Signal out(Frames(seconds));
    for (const Partial& p : partials) {
        const double w = 2.0 * pi * freqHz * p.ratio;
        // Half the sample rate is 22050 Hz: a partial of ratio 9.2 over 3000 Hz would lie at 27600
        // Hz and is left out.
        if (w / (2.0 * pi) >= SampleRate / 2.0) continue;  // would alias
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = TimeOf(i);
            out[i] += static_cast<float>(p.amp * std::exp(-t / p.decaySeconds) * std::sin(w * t));
        }
    }
    // The attack is common to all partials, so it is applied once to their sum.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(Attack(TimeOf(i), attackSeconds));
    // No fade-in here, since Attack has already shaped the start.
    FadeEdges(out, 0.0, ReleaseSeconds);
    return out;
}

Signal FmBell(const FmBellTone& tone, double seconds, double attackSeconds) {
    Signal out(Frames(seconds));
    const double wc = 2.0 * pi * tone.freqHz;
    const double wm = wc * tone.modRatio;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double index = tone.index * std::exp(-t / tone.indexDecaySeconds);
        const double level = Attack(t, attackSeconds) * std::exp(-t / tone.decaySeconds);
        out[i] = static_cast<float>(level * std::sin(wc * t + index * std::sin(wm * t)));
    }
    FadeEdges(out, 0.0, ReleaseSeconds);
    return out;
}

Signal NoiseBurst(Noise& noise, double seconds, double attackSeconds, double decaySeconds) {
    Signal out(Frames(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        out[i] = static_cast<float>(noise.Next() * Attack(t, attackSeconds) *
                                    std::exp(-t / decaySeconds));
    }
    FadeEdges(out, 0.0, ReleaseSeconds);
    return out;
}

Signal Falling(const FallingTone& tone, double seconds, double attackSeconds) {
    Signal out(Frames(seconds));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        // For a fall from 380 to 150 Hz with a glide of 0.12 s, f is about 235 Hz after 0.12 s.
        const double f =
            tone.endHz + (tone.startHz - tone.endHz) * std::exp(-t / tone.glideSeconds);
        out[i] = static_cast<float>(Attack(t, attackSeconds) * std::exp(-t / tone.decaySeconds) *
                                    std::sin(phase));
        // The phase is summed step by step because f changes: sin(2 pi f t) would bend the pitch
        // away from f. Advancing after use starts the tone at phase zero.
        phase += 2.0 * pi * f / SampleRate;
    }
    FadeEdges(out, 0.0, ReleaseSeconds);
    return out;
}

}  // namespace sfx
