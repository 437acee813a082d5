// The output's soft limiter: quiet audio untouched, loud audio bent under the
// ceiling without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/limiter.h"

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

// The limiter's rule applied frame by frame, with no shortcut: the envelope
// holds each peak and decays by `release` a frame; above the knee the frame is
// scaled so that the envelope lands on the tanh bend towards the ceiling.
std::vector<float> LimitedFrameByFrame(std::vector<float> frames) {
    const float release = std::exp(-1.0f / (0.15f * Rate));
    constexpr float room = SoftLimiter::Ceiling - SoftLimiter::Knee;
    float envelope = 0;
    for (size_t i = 0; i + 1 < frames.size(); i += 2) {
        const float peak = std::max(std::abs(frames[i]), std::abs(frames[i + 1]));
        envelope = std::max(peak, envelope * release);
        if (envelope <= SoftLimiter::Knee) continue;
        const float bent =
            SoftLimiter::Knee + room * std::tanh((envelope - SoftLimiter::Knee) / room);
        frames[i] *= bent / envelope;
        frames[i + 1] *= bent / envelope;
    }
    return frames;
}

std::vector<float> Joined(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Quiet blocks pass untouched without a look at each frame; around loud ones
// the output is still exactly what the rule gives.
TEST(SoftLimiter, BlocksGiveWhatTheFrameByFrameRuleGives) {
    constexpr size_t Block = 2 * 256;
    std::vector<float> spike(Block, 0.1f);
    spike[Block - 1] = 0.9f;  // the last sample of a block, on the right
    const std::vector<float> silence(Block * 60, 0.0f);
    const struct {
        std::string name;
        std::vector<float> input;
    } cases[] = {
        {"silence", silence},
        {"under the knee", Sine(0.5f, 0.2)},
        {"at the knee", Sine(SoftLimiter::Knee, 0.2)},
        {"a burst, then quiet through the release", Joined({Sine(2, 0.05), Sine(0.3f, 0.5)})},
        {"a spike at a block's end, then quiet", Joined({spike, Sine(0.69f, 0.3)})},
        {"loud after a long quiet", Joined({Sine(0.6f, 0.3), Sine(1.2f, 0.1), silence})},
        {"an odd sample left over", Joined({Sine(1.5f, 0.01), {0.99f}})},
    };
    for (const auto& [name, input] : cases) {
        std::vector<float> out = input;
        SoftLimiter limiter(Rate);
        for (size_t at = 0; at < out.size(); at += Block)
            limiter.Process(std::span(out).subspan(at, std::min(Block, out.size() - at)));
        EXPECT_EQ(out, LimitedFrameByFrame(input)) << name;
    }
}

}  // namespace
}  // namespace tinsel
