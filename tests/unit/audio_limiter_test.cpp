// The output's soft limiter: quiet audio untouched, loud audio bent under the
// ceiling without a jump.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/limiter.h"

namespace tinsel {
namespace {

constexpr int Rate = 44100;

// A stereo sine of `amplitude` at 440 Hz, `seconds` long.
std::vector<float> Sine(float amplitude, double seconds) {
    std::vector<float> frames(2 * static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < frames.size() / 2; ++i) {
        const auto v = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / Rate));
        frames[2 * i] = frames[2 * i + 1] = v;
    }
    return frames;
}

float Peak(const std::vector<float>& frames) {
    float peak = 0;
    for (const float s : frames) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(SoftLimiter, LeavesAudioUnderTheKneeAsItIs) {
    const std::vector<float> in = Sine(SoftLimiter::Knee, 0.5);
    std::vector<float> out = in;
    SoftLimiter(Rate).Process(out);
    EXPECT_EQ(out, in);
}

TEST(SoftLimiter, KeepsAnySumUnderTheCeilingAndLetsGoSlowly) {
    for (const float amplitude : {0.8f, 1.5f, 8.0f, 1000.0f}) {
        std::vector<float> out = Sine(amplitude, 0.5);
        SoftLimiter limiter(Rate);
        limiter.Process(out);
        EXPECT_LE(Peak(out), SoftLimiter::Ceiling + 1e-6f) << amplitude;
        EXPECT_GT(Peak(out), SoftLimiter::Knee) << amplitude;
    }
    // A loud burst, then quiet: the gain comes back over a fraction of a second,
    // with no step between two frames larger than the signal's own.
    std::vector<float> out = Sine(4, 0.1);
    const std::vector<float> quiet = Sine(0.3f, 1.0);
    out.insert(out.end(), quiet.begin(), quiet.end());
    SoftLimiter(Rate).Process(out);
    const size_t after = Sine(4, 0.1).size();
    const float justAfter = Peak({out.begin() + after, out.begin() + after + 2 * Rate / 100});
    const float later = Peak({out.end() - 2 * Rate / 10, out.end()});
    EXPECT_LT(justAfter, 0.2f);
    EXPECT_NEAR(later, 0.3f, 0.005f);
}

}  // namespace
}  // namespace tinsel
