// Reads back the generated effects and checks what the mixer and the ear rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "loudness.h"
#include "platform/files/data_files.h"
#include "sounds.h"

namespace {

struct WaveInfo {
    uint16_t formatTag = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + i];
    return v;
}

// Walks the chunks of a RIFF WAVE file, keeping the format and the data.
WaveInfo ReadWave(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    WaveInfo info;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(&b[8], "WAVE", 4) != 0)
        return info;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        if (size > b.size() - body) break;
        if (!std::memcmp(&b[at], "fmt ", 4) && size >= 16) {
            info.formatTag = static_cast<uint16_t>(Le(b, body, 2));
            info.channels = static_cast<uint16_t>(Le(b, body + 2, 2));
            info.rate = Le(b, body + 4, 4);
            info.bits = static_cast<uint16_t>(Le(b, body + 14, 2));
        } else if (!std::memcmp(&b[at], "data", 4)) {
            for (size_t i = 0; i + 1 < size; i += 2)
                info.samples.push_back(static_cast<int16_t>(Le(b, body + i, 2)));
        }
        at = body + size + (size & 1);
    }
    return info;
}

double Dbfs(double v) { return 20.0 * std::log10(v / 32768.0); }

struct Expected {
    double seconds;
};
// Rough lengths of the six effects: rest, move, found, turn, level up, blocked.
constexpr std::array<Expected, 6> Lengths = {{{0.12}, {0.05}, {0.70}, {0.15}, {1.2}, {0.6}}};

class SfxFile : public testing::TestWithParam<int> {};

TEST_P(SfxFile, IsCleanPcmAtTheMixersRateAndLevel) {
    const int k = GetParam();
    const WaveInfo w =
        ReadWave(std::string(TINSEL_DATA_DIR) + "/" + tinsel::SampleFile(tinsel::Sample{k}));

    ASSERT_EQ(w.formatTag, 1);
    ASSERT_EQ(w.bits, 16);
    ASSERT_EQ(w.rate, 44100u);
    ASSERT_TRUE(w.channels == 1 || w.channels == 2);
    ASSERT_FALSE(w.samples.empty());

    const double seconds = static_cast<double>(w.samples.size()) / w.channels / w.rate;
    EXPECT_NEAR(seconds, Lengths[k].seconds, Lengths[k].seconds * 0.3);

    int peak = 0;
    double sum = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s))), sum += s;
    // The output's limiter keeps many at once under full scale; one alone stays under it.
    EXPECT_LT(Dbfs(peak), -1.0) << "too hot alone";

    // Its loudest 400 ms as the mixer plays it (on both sides), where the mix wants it.
    const auto level = [](int16_t s) { return static_cast<float>(s) / 32768.0f; };
    std::vector<float> stereo;
    for (size_t i = 0; i < w.samples.size(); i += w.channels)
        stereo.insert(stereo.end(), {level(w.samples[i]), level(w.samples[i + w.channels - 1])});
    stereo.resize(stereo.size() + 2 * 17640, 0.0f);
    const double momentary = loudness::LoudestMomentary({stereo, 44100});
    EXPECT_NEAR(momentary - sfx::MusicLoudness, sfx::LevelOverMusic[static_cast<size_t>(k)], 0.2);
    EXPECT_LT(loudness::TruePeak({stereo, 44100}), -1.0) << "too hot alone, between samples";
    // A short struck sound's mean is never quite zero; an offset is more than that.
    EXPECT_LT(std::fabs(sum / static_cast<double>(w.samples.size())), 0.005 * peak) << "DC offset";

    // A click at either end would sound on every play: the first and last frames
    // stay within 1% of full scale, as a ramp of a few ms gives.
    const size_t edge = std::min<size_t>(4 * w.channels, w.samples.size() / 2);
    for (size_t i = 0; i < edge; ++i) {
        EXPECT_LT(std::abs(w.samples[i]), 330) << "start, frame " << i;
        EXPECT_LT(std::abs(w.samples[w.samples.size() - 1 - i]), 330) << "end, frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(AllSix, SfxFile, testing::Range(0, tinsel::SampleCount));

}  // namespace
