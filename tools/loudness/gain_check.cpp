// The gain against a reference: a stretch of a recording found in the music
// it plays, to the sample, and its gain read to well under the 0.5 dB the
// recordings are judged by, with other sounds over it and bars that repeat.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "gain.h"

namespace loudness {
namespace {

constexpr int Rate = 44100;

// Noise low-passed to a muffled rumble, a different one on each channel: no
// two stretches of it alike, as no two bars of a song quite are.
std::vector<float> Rumble(double seconds, uint32_t seed, double level = 0.2) {
    std::vector<float> frames(2 * static_cast<size_t>(seconds * Rate));
    double left = 0, right = 0;
    const auto next = [&seed] {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        return static_cast<double>(seed) / 4294967296.0 - 0.5;
    };
    for (size_t i = 0; i < frames.size(); i += 2) {
        left += 0.05 * (next() - left);
        right += 0.05 * (next() - right);
        frames[i] = static_cast<float>(level * 8 * left);
        frames[i + 1] = static_cast<float>(level * 8 * right);
    }
    return frames;
}

size_t Frame(double seconds) { return 2 * static_cast<size_t>(std::lround(seconds * Rate)); }

// The recording from `from` to `to` seconds.
Audio Stretch(const std::vector<float>& recording, double from, double to) {
    return {std::span(recording).subspan(Frame(from), Frame(to) - Frame(from)), Rate};
}

double Db(double gain) { return 20 * std::log10(gain); }

// The reference played `delay` seconds into the recording at each gain, a
// quieter other sound over all of it (as an effect would be): the stretch is
// found where it is and reads the gain it was played at.
TEST(GainAgainst, FindsADelayedScaledCopyAndReadsItsGain) {
    const std::vector<float> reference = Rumble(20, 1);
    const double delay = 1.23457;
    for (const double gain : {1.0, 0.64, 0.25, 0.01}) {
        std::vector<float> recording(Frame(delay) + reference.size(), 0.0f);
        const std::vector<float> other = Rumble(delay + 20, 7, 0.2 * gain / 10);
        for (size_t i = 0; i < recording.size(); ++i)
            recording[i] =
                other[i] +
                (i >= Frame(delay) ? static_cast<float>(gain) * reference[i - Frame(delay)] : 0.0f);
        for (const auto& [from, to] : {std::pair{3.0, 8.0}, {delay, 21.0}, {15.5, 16.0}}) {
            const Gain measured = GainAgainst(Stretch(recording, from, to), {reference, Rate});
            EXPECT_EQ(measured.offset, (Frame(from) - Frame(delay)) / 2) << gain << " " << from;
            EXPECT_NEAR(measured.db, Db(gain), 0.05) << gain << " " << from;
            EXPECT_GT(measured.match, 0.99) << gain << " " << from;
        }
    }
}

// The music two steps down midway (100 to 80, the square of each): each side
// of the change reads its own gain, and a stretch across it lies between.
TEST(GainAgainst, ReadsEachSideOfAChangeMidway) {
    const std::vector<float> reference = Rumble(30, 2);
    const double delay = 0.5, change = 12.0, after = 0.64;
    std::vector<float> recording(Frame(delay) + reference.size(), 0.0f);
    for (size_t i = Frame(delay); i < recording.size(); ++i)
        recording[i] =
            (i < Frame(change) ? 1.0f : static_cast<float>(after)) * reference[i - Frame(delay)];
    const Audio whole{reference, Rate};
    EXPECT_NEAR(GainAgainst(Stretch(recording, 2, change), whole).db, 0.0, 0.05);
    EXPECT_NEAR(GainAgainst(Stretch(recording, change, 25), whole).db, Db(after), 0.05);
    const double across = GainAgainst(Stretch(recording, change - 3, change + 3), whole).db;
    EXPECT_LT(across, -0.5);
    EXPECT_GT(across, Db(after) + 0.5);
}

// A song repeats its bars: a bar played the same eight times, all but a quiet
// line over it. The stretch is found in its own bar, not the one before.
TEST(GainAgainst, TellsRepeatedBarsApart) {
    const std::vector<float> bar = Rumble(2, 3), line = Rumble(16, 4, 0.02);
    std::vector<float> reference(line.size());
    for (size_t i = 0; i < reference.size(); ++i) reference[i] = bar[i % bar.size()] + line[i];
    for (const double from : {0.3, 4.1, 9.7, 14.2}) {
        const Gain measured = GainAgainst(Stretch(reference, from, from + 1.5), {reference, Rate});
        EXPECT_EQ(measured.offset, Frame(from) / 2) << from;
        EXPECT_NEAR(measured.db, 0.0, 0.001) << from;
    }
}

TEST(GainAgainst, RefusesWhatCannotBeFound) {
    const std::vector<float> reference = Rumble(2, 5), longer = Rumble(3, 6);
    EXPECT_THROW(GainAgainst({longer, Rate}, {reference, Rate}), std::runtime_error);
    const std::vector<float> silence(Frame(1), 0.0f);
    EXPECT_THROW(GainAgainst({silence, Rate}, {reference, Rate}), std::runtime_error);
    EXPECT_THROW(GainAgainst(Stretch(reference, 0, 1), {Rumble(2, 5), 48000}), std::runtime_error);
    // Other music altogether, or the reference under something much louder.
    EXPECT_THROW(GainAgainst({Rumble(1, 8), Rate}, {reference, Rate}), std::runtime_error);
    std::vector<float> buried = Rumble(1, 9, 1.0);
    for (size_t i = 0; i < buried.size(); ++i) buried[i] += 0.1f * reference[i];
    EXPECT_THROW(GainAgainst({buried, Rate}, {reference, Rate}), std::runtime_error);
}

}  // namespace
}  // namespace loudness
