#include "sounds.h"

#include <array>
#include <stdexcept>

#include "filters.h"
#include "voices.h"

namespace sfx {

namespace {

// Every effect stands 7 to 9 LU over the music's loudest moments, peaks between
// -6 and -1.5 dBFS (the output's limiter takes care of many at once). `drive` rounds off the first
// peak of a struck sound, so that it carries as much body as it has bite.
Signal Finish(Signal s, double seconds, double fadeIn, double fadeOut, double peakDb,
              double drive = 0) {
    s.resize(Frames(seconds), 0.0f);
    BlockDc(s);
    if (drive > 0) Saturate(s, drive);
    FadeEdges(s, fadeIn, fadeOut);
    NormalizePeak(s, peakDb);
    return s;
}

// The two notes the game song's keys (G, A and B flat major) all hold: bells
// on them sit over every section.
constexpr double D5 = 587.33, A5 = 880.0, D6 = 1174.66, A6 = 1760.0, D7 = 2349.32;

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
    return Finish(std::move(s), 0.12, 0.002, 0.02, -4.0, 3.0);
}

Signal MoveTick() {
    // A crisp, small click: a band of noise and a high ping over a short woody
    // knock that gives it body, all gone within a few tens of ms.
    constexpr std::array<Partial, 1> ping = {{{1.0, 1.0, 0.008}}};
    constexpr std::array<Partial, 2> knock = {{{1.0, 1.0, 0.012}, {2.7, 0.3, 0.006}}};
    Noise noise(23);
    Signal s = NoiseBurst(noise, 0.05, 0.0005, 0.006);
    Filter(s, FilterKind::BandPass, 4200.0, 1.8);
    AddAt(s, Struck(2750.0, ping, 0.05, 0.0005), 0.0, 0.35);
    AddAt(s, Struck(880.0, knock, 0.05, 0.0008), 0.0, 0.5);
    Filter(s, FilterKind::LowPass, 8000.0);
    return Finish(std::move(s), 0.05, 0.0008, 0.012, -1.5, 4.0);
}

Signal FoundChime() {
    // A rising glockenspiel arpeggio of fifths and fourths, A5 D6 A6 D7, with glints above it.
    constexpr std::array<double, 4> notes = {A5, D6, A6, D7};
    Signal s;
    double at = 0.0, gain = 1.0;
    for (double note : notes) {
        AddAt(s, Struck(note, GlockenspielBar, 0.5, 0.002), at, gain);
        at += 0.065, gain -= 0.1;
    }
    Noise noise(37);
    AddSparkles(s, noise, 9, 0.05, 0.45, 0.25);
    return Finish(std::move(s), 0.70, 0.002, 0.08, -4.0, 1.5);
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
    // The first jingle on the key press itself: a turn must not sound late.
    jingles(1, 0.0, 0.0, 1.0);
    jingles(8, 0.002, 0.040, 1.0);
    jingles(6, 0.065, 0.095, 0.7);
    Filter(s, FilterKind::HighPass, 1800.0);
    Filter(s, FilterKind::LowPass, 11000.0);
    return Finish(std::move(s), 0.15, 0.001, 0.03, -3.5, 2.0);
}

Signal LevelFanfare() {
    // Rising FM bells in fifths and fourths, D5 A5 D6 A6 D7, the top note
    // ringing over a soft open chord.
    constexpr std::array<double, 5> notes = {D5, A5, D6, A6, D7};
    Signal s;
    double at = 0.0;
    for (double note : notes) {
        const bool last = note == notes.back();
        const FmBellTone tone = {note, 1.4, 2.2, 0.08, last ? 0.32 : 0.22};
        AddAt(s, FmBell(tone, last ? 0.78 : 0.6, 0.002), at, last ? 1.0 : 0.8);
        at += 0.105;
    }
    for (double f : {D5, A5, D6}) AddAt(s, Struck(f, GlockenspielBar, 0.76, 0.004), 0.42, 0.25);
    Noise noise(53);
    AddSparkles(s, noise, 12, 0.40, 0.95, 0.2);
    return Finish(std::move(s), 1.20, 0.002, 0.12, -5.0, 1.5);
}

Signal BlockedThud() {
    // A muffled fall that small speakers still play: a body sinking from 380 to
    // 150 Hz with its octave, a dull puff of noise around 250 Hz, and a small
    // bounce after it; nothing much below 150 Hz.
    Noise noise(67);
    Signal s = Falling({380.0, 150.0, 0.12, 0.16}, 0.6, 0.004);
    AddAt(s, Falling({760.0, 300.0, 0.12, 0.08}, 0.6, 0.004), 0.0, 0.3);
    Signal puff = NoiseBurst(noise, 0.3, 0.003, 0.05);
    Filter(puff, FilterKind::BandPass, 260.0, 1.2);
    AddAt(s, puff, 0.0, 1.2);
    AddAt(s, Falling({300.0, 160.0, 0.06, 0.07}, 0.3, 0.004), 0.17, 0.35);
    Filter(s, FilterKind::HighPass, 140.0);
    Filter(s, FilterKind::LowPass, 1200.0);
    return Finish(std::move(s), 0.60, 0.004, 0.10, -5.5, 2.0);
}

Signal MakeSound(tinsel::Sample sample) {
    switch (sample) {
        case tinsel::Sample::Matching: return RestTock();
        case tinsel::Sample::Move: return MoveTick();
        case tinsel::Sample::Found: return FoundChime();
        case tinsel::Sample::Turn: return TurnJingle();
        case tinsel::Sample::LevelUp: return LevelFanfare();
        case tinsel::Sample::Taken: return BlockedThud();
    }
    throw std::out_of_range("no such sound");
}

}  // namespace sfx
