// The meter against the EBU's reference cases (Tech 3341 for loudness and
// true peak, Tech 3342 for the loudness range), at the songs' rate and at the
// standard's own 48 kHz: a meter that is off would level every song and
// judge every check wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "loudness.h"

namespace loudness {
namespace {

constexpr std::array<int, 2> Rates = {44100, 48000};

struct Stretch {
    double dbfs;  // the sine's peak on each channel
    double seconds;
    double hz = 1000;
};

// A stereo sine, the same on both channels, through the stretches in turn.
std::vector<float> Sine(int rate, const std::vector<Stretch>& stretches, double phase = 0) {
    std::vector<float> frames;
    double t = 0;
    for (const Stretch& s : stretches) {
        const double amplitude = std::pow(10.0, s.dbfs / 20);
        const auto count = static_cast<size_t>(std::lround(s.seconds * rate));
        for (size_t i = 0; i < count; ++i, t += 1.0 / rate) {
            const auto v =
                static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * s.hz * t + phase));
            frames.insert(frames.end(), {v, v});
        }
    }
    return frames;
}

// The gain of the standard's K-weighting at `hz`, in dB, from its own 48 kHz
// filter: the reading a tone of that pitch must have beside one at 1 kHz.
double KWeightingDb(double hz) {
    const std::complex<double> z = std::polar(1.0, -2 * std::numbers::pi * hz / 48000);
    const auto stage = [&](double b0, double b1, double b2, double a1, double a2) {
        return (b0 + b1 * z + b2 * z * z) / (1.0 + a1 * z + a2 * z * z);
    };
    const std::complex<double> h = stage(1.53512485958697, -2.69169618940638, 1.19839281085285,
                                         -1.69065929318241, 0.73248077421585) *
                                   stage(1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621);
    return 20 * std::log10(std::abs(h));
}

TEST(Meter, ReadsTheSteadyTonesOfTheReferenceCases) {
    for (const int rate : Rates) {
        for (const double level : {-23.0, -33.0}) {
            const std::vector<float> tone = Sine(rate, {{level, 20}});
            const Audio audio{tone, rate};
            EXPECT_NEAR(IntegratedLoudness(audio), level, 0.1) << rate << " Hz, " << level;
            EXPECT_NEAR(LoudestMomentary(audio), level, 0.1) << rate << " Hz, " << level;
            EXPECT_NEAR(LoudestWindow(audio, 3.0), level, 0.1) << rate << " Hz, " << level;
        }
    }
}

// A tone of any pitch reads what the standard's filter makes of it: the
// high shelf (2 kHz and up) and the low cut (100 Hz) weigh as they should.
TEST(Meter, WeighsOtherPitchesAsTheStandardsFilter) {
    for (const int rate : Rates) {
        for (const double hz : {100.0, 500.0, 2000.0, 5000.0, 10000.0}) {
            const double gain = KWeightingDb(hz) - KWeightingDb(1000);
            for (const double level : {-23.0, -33.0}) {
                const std::vector<float> tone = Sine(rate, {{level - gain, 10, hz}});
                EXPECT_NEAR(IntegratedLoudness({tone, rate}), level, 0.1)
                    << hz << " Hz at " << rate << " Hz";
            }
        }
    }
}

// Tech 3341's cases 3 to 5: the gates leave out what is quiet around the programme.
TEST(Meter, GatesAsTheReferenceCases) {
    const std::vector<std::vector<Stretch>> cases = {
        {{-36, 10}, {-23, 60}, {-36, 10}},
        {{-72, 10}, {-36, 10}, {-23, 60}, {-36, 10}, {-72, 10}},
        {{-26, 20}, {-20, 20.1}, {-26, 20}},
    };
    for (const int rate : Rates)
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_NEAR(IntegratedLoudness({Sine(rate, cases[i]), rate}), -23.0, 0.1)
                << "case " << i + 3 << " at " << rate << " Hz";
}

// Tech 3342's first case: 20 s at -20 and 20 s at -30 LUFS span 10 LU.
TEST(Meter, ReadsTheLoudnessRange) {
    for (const int rate : Rates)
        EXPECT_NEAR(LoudnessRange({Sine(rate, {{-20, 20}, {-30, 20}}), rate}), 10.0, 1.0) << rate;
}

// A quarter-rate sine at 45 degrees: every sample lands 3 dB under its crests.
TEST(Meter, FindsTheTruePeakBetweenSamples) {
    const std::vector<float> tone = Sine(48000, {{-6, 2, 12000}}, std::numbers::pi / 4);
    EXPECT_NEAR(TruePeak({tone, 48000}), -6.0, 0.3);
    EXPECT_LT(TruePeak({std::vector<float>(4800, 0.0f), 48000}), -200.0);
}

}  // namespace
}  // namespace loudness
