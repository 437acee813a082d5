#include "sounds.h"

#include <array>
#include <stdexcept>

#include "filters.h"
#include "voices.h"

namespace sfx {

namespace {

// Peaks stay between -12 and -6 dBFS: the mixer sums up to eight of them, and the
// frequent ones sit lower so they never tire the ear.
Signal Finish(Signal s, double seconds, double fadeIn, double fadeOut, double peakDb) {
    s.resize(Frames(seconds), 0.0f);
    BlockDc(s);
    FadeEdges(s, fadeIn, fadeOut);
    NormalizePeak(s, peakDb);
    return s;
}

// Modes of a free bar (glockenspiel), with a slightly detuned twin of the
// fundamental whose slow beating gives the shimmer.
constexpr std::array<Partial, 4> GlockenspielBar = {{
    {1.0, 1.0, 0.30},
    {1.0021, 0.45, 0.36},
    {2.756, 0.30, 0.10},
    {5.404, 0.12, 0.04},
}};

// Tiny high glints sprinkled over a chime.
void AddSparkles(Signal& mix, Noise& noise, int count, double from, double to, double gain) {
    constexpr std::array<Partial, 2> glint = {{{1.0, 1.0, 0.025}, {2.02, 0.15, 0.008}}};
    for (int k = 0; k < count; ++k) {
        const double at = noise.Between(from, to);
        AddAt(mix, Struck(noise.Between(3600.0, 6200.0), glint, 0.12, 0.001), at,
              gain * noise.Between(0.4, 1.0));
    }
}

}  // namespace

Signal RestTock() {
    // A muted wooden bar struck with felt: low modes that die almost at once,
    // a soft puff of filtered noise for the mallet, and the brightness rolled off.
    constexpr std::array<Partial, 3> bar = {{
        {1.0, 1.0, 0.028},
        {3.93, 0.22, 0.010},
        {9.2, 0.05, 0.004},
    }};
    Noise noise(11);
    Signal s = Struck(310.0, bar, 0.12, 0.002);
    Signal felt = NoiseBurst(noise, 0.03, 0.001, 0.004);
    Filter(felt, FilterKind::LowPass, 1400.0);
    AddAt(s, felt, 0.0, 0.35);
    Filter(s, FilterKind::LowPass, 2600.0);
    return Finish(std::move(s), 0.12, 0.002, 0.02, -10.0);
}

Signal MoveTick() {
    // A crisp, tiny click: a band of noise and a high ping, both gone in a few ms.
    constexpr std::array<Partial, 1> ping = {{{1.0, 1.0, 0.005}}};
    Noise noise(23);
    Signal s = NoiseBurst(noise, 0.04, 0.0005, 0.003);
    Filter(s, FilterKind::BandPass, 4200.0, 1.8);
    AddAt(s, Struck(2750.0, ping, 0.04, 0.0005), 0.0, 0.25);
    Filter(s, FilterKind::LowPass, 8000.0);
    return Finish(std::move(s), 0.04, 0.0008, 0.01, -12.0);
}

Signal FoundChime() {
    // A rising glockenspiel arpeggio, C6 E6 G6 C7, with glints above it.
    constexpr std::array<double, 4> notes = {1046.5, 1318.5, 1568.0, 2093.0};
    Signal s;
    double at = 0.0, gain = 1.0;
    for (double note : notes) {
        AddAt(s, Struck(note, GlockenspielBar, 0.5, 0.002), at, gain);
        at += 0.065, gain -= 0.1;
    }
    Noise noise(37);
    AddSparkles(s, noise, 9, 0.05, 0.45, 0.25);
    return Finish(std::move(s), 0.70, 0.002, 0.08, -7.0);
}

Signal TurnJingle() {
    // A quick shake of sleigh bells: two clusters of tiny jingles, each a handful of
    // inharmonic high partials over a grain of noise.
    Noise noise(41);
    Signal s;
    const auto jingles = [&](int count, double from, double to, double gain) {
        for (int k = 0; k < count; ++k) {
            const std::array<Partial, 3> bell = {{
                {1.0, 1.0, noise.Between(0.012, 0.025)},
                {noise.Between(1.4, 1.6), 0.6, noise.Between(0.010, 0.020)},
                {noise.Between(2.1, 2.5), 0.35, noise.Between(0.006, 0.012)},
            }};
            Signal jingle = Struck(noise.Between(3000.0, 4600.0), bell, 0.06, 0.0008);
            AddAt(jingle, NoiseBurst(noise, 0.01, 0.0005, 0.0015), 0.0, 0.5);
            AddAt(s, jingle, noise.Between(from, to), gain * noise.Between(0.5, 1.0));
        }
    };
    jingles(9, 0.002, 0.040, 1.0);
    jingles(6, 0.065, 0.095, 0.7);
    Filter(s, FilterKind::HighPass, 1800.0);
    Filter(s, FilterKind::LowPass, 11000.0);
    return Finish(std::move(s), 0.15, 0.002, 0.03, -9.0);
}

Signal LevelFanfare() {
    // Rising FM bells, G5 C6 E6 G6 C7, the top note ringing over a soft chord.
    constexpr std::array<double, 5> notes = {784.0, 1046.5, 1318.5, 1568.0, 2093.0};
    Signal s;
    double at = 0.0;
    for (double note : notes) {
        const bool last = note == notes.back();
        const FmBellTone tone = {note, 1.4, 2.2, 0.08, last ? 0.32 : 0.22};
        AddAt(s, FmBell(tone, last ? 0.78 : 0.6, 0.002), at, last ? 1.0 : 0.8);
        at += 0.105;
    }
    for (double f : {523.25, 659.25, 784.0})
        AddAt(s, Struck(f, GlockenspielBar, 0.76, 0.004), 0.42, 0.25);
    Noise noise(53);
    AddSparkles(s, noise, 12, 0.40, 0.95, 0.2);
    return Finish(std::move(s), 1.20, 0.002, 0.12, -6.5);
}

Signal BlockedThud() {
    // A heavy, muffled fall: a body whose pitch sinks, a dull puff of low noise and a
    // small bounce after it, all under a low-pass.
    Noise noise(67);
    Signal s = Falling({160.0, 42.0, 0.10, 0.15}, 0.6, 0.004);
    Signal puff = NoiseBurst(noise, 0.35, 0.003, 0.07);
    Filter(puff, FilterKind::LowPass, 320.0);
    Filter(puff, FilterKind::LowPass, 320.0);
    AddAt(s, puff, 0.0, 1.6);
    AddAt(s, Falling({110.0, 45.0, 0.06, 0.08}, 0.3, 0.004), 0.17, 0.3);
    Filter(s, FilterKind::LowPass, 700.0);
    return Finish(std::move(s), 0.60, 0.004, 0.10, -7.0);
}

Signal MakeSound(int sample) {
    switch (sample) {
    case 0: return RestTock();
    case 1: return MoveTick();
    case 2: return FoundChime();
    case 3: return TurnJingle();
    case 4: return LevelFanfare();
    case 5: return BlockedThud();
    }
    throw std::out_of_range("no such sound");
}

}  // namespace sfx
