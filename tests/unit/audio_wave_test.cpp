// The sample check, the headless mixer, and the real mixer's channel choice,
// levels, conversion and output position on SDL's dummy and disk drivers.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless_audio.h"
#include "platform/sdl/audio.h"
#include "platform/sound/wave_check.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Writes the low `bytes` bytes of v, lowest first, which is the byte order of RIFF. 44100 in four
// bytes becomes 44 AC 00 00.
void Put(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Writes the letters alone, with no length and no closing zero, since RIFF tags are bare
// four-letter codes.
void Put(Bytes& b, const std::string& tag) { b.insert(b.end(), tag.begin(), tag.end()); }

// One RIFF chunk to be written by Riff. A declaredSize other than the default lets a test claim a
// size that the body does not have.
struct Chunk {
    std::string tag;
    Bytes body;
    uint32_t declaredSize = UINT32_MAX;  // UINT32_MAX: the body's real size
};

// A RIFF file of the given form and chunks, each padded to an even length.
Bytes Riff(const std::string& form, const std::vector<Chunk>& chunks) {
    Bytes b;
    Put(b, "RIFF");
    // Holds the place of the file's size, which is known only once the chunks and their padding
    // are written.
    Put(b, 0, 4);
    Put(b, form);
    for (const Chunk& c : chunks) {
        Put(b, c.tag);
        // The size counts the body without its pad byte, so a 3-byte body says 3 but takes up 4.
        Put(b, c.declaredSize == UINT32_MAX ? static_cast<uint32_t>(c.body.size()) : c.declaredSize,
            4);
        b.insert(b.end(), c.body.begin(), c.body.end());
        if (c.body.size() % 2) b.push_back(0);
    }
    // RIFF leaves its own tag and size field out of the count, hence the 8. ValidWave is 52 bytes
    // long and says 44.
    const auto riffSize = static_cast<uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
    return b;
}

// Builds the 16-byte format body that plain PCM uses. Byte rate and frame size are worked out from
// the arguments, so they agree with each other: the defaults give 88200 bytes a second and 2 bytes
// a frame. Tag 1 is PCM; a test passes another tag to be refused.
Chunk Format(uint16_t tag = 1, uint16_t channels = 1, uint16_t bits = 16, uint32_t rate = 44100) {
    Bytes f;
    Put(f, tag, 2);
    Put(f, channels, 2);
    Put(f, rate, 4);
    Put(f, rate * channels * bits / 8, 4);
    Put(f, channels * bits / 8u, 2);
    Put(f, bits, 2);
    return {"fmt ", f};
}

Chunk Data(const std::vector<int16_t>& samples) {
    Bytes d;
    // The cast keeps the bit pattern of a negative sample: -100 becomes FF9C and is written 9C FF.
    for (int16_t s : samples) Put(d, static_cast<uint16_t>(s), 2);
    return {"data", d};
}

// A 16-bit mono square wave: loud from its very first frame, so its start is exact.
Bytes SquareWave(int frames, int16_t level = 8000) {
    std::vector<int16_t> s(frames);
    // The sign changes every 50 frames, so frames 0 to 49 are at `level` and 50 to 99 at its
    // negative. The peak is `level` throughout.
    for (int i = 0; i < frames; ++i) s[i] = (i / 50) % 2 ? static_cast<int16_t>(-level) : level;
    return Riff("WAVE", {Format(), Data(s)});
}

// A wave that holds one level, in `bits` per sample (8 unsigned, the rest signed).
Bytes LevelWave(double level, int frames, uint16_t bits = 16, uint16_t channels = 1,
                uint32_t rate = 44100) {
    Bytes d;
    // The shift is done unsigned because at 32 bits it reaches 2 to the 31st, more than an int32_t
    // holds.
    const auto full = static_cast<double>(uint32_t{1} << (bits - 1));
    const auto value = static_cast<int32_t>(level * full);
    // Every channel gets the same value. A level of 0.25 is 8192 at 16 bits; at 8 bits it is 32,
    // stored as 160 because silence lies at 128 there.
    for (int i = 0; i < frames * channels; ++i)
        Put(d, bits == 8 ? static_cast<uint32_t>(value + 128) : static_cast<uint32_t>(value),
            bits / 8);
    return Riff("WAVE", {Format(1, channels, bits, rate), {"data", d}});
}

// The smallest good file used here: a 12-byte header, a format chunk of 24 bytes and a data chunk
// of 16. Other tests damage or cut it.
Bytes ValidWave() { return Riff("WAVE", {Format(), Data({0, 100, -100, 0})}); }

// A file to be refused, with `why` as a piece of text that the reason given must contain.
struct BadWave {
    const char* name;
    Bytes bytes;
    const char* why;
};

// Each entry breaks one thing, so the reason can be tied to it. The truncated file loses 3 bytes,
// leaving 5 of the 8 its data chunk declares. The short format chunk has 14 bytes where PCM needs
// 16.
std::vector<BadWave> BadWaves() {
    Bytes notRiff = ValidWave();
    notRiff[3] = 'X';
    Bytes truncated = ValidWave();
    truncated.erase(truncated.end() - 3, truncated.end());
    return {
        {"empty", {}, "not a RIFF file"},
        {"not RIFF", notRiff, "not a RIFF file"},
        {"RIFF but not WAVE", Riff("AVI ", {Format(), Data({1})}), "not a WAVE file"},
        {"float format", Riff("WAVE", {Format(3, 1, 32), Data({1, 2})}), "format tag 3 is not PCM"},
        {"empty data", Riff("WAVE", {Format(), Data({})}), "empty data chunk"},
        {"no data", Riff("WAVE", {Format()}), "no data chunk"},
        {"no format", Riff("WAVE", {Data({1})}), "no format chunk"},
        {"short format", Riff("WAVE", {{"fmt ", Bytes(14, 1)}, Data({1})}),
         "format chunk too short"},
        {"no channels", Riff("WAVE", {Format(1, 0), Data({1})}), "no channels"},
        {"truncated data", truncated, "'data' runs past the end"},
        {"huge chunk size", Riff("WAVE", {Format(), {"LIST", Bytes(4), 0xfffffff0u}, Data({1})}),
         "'LIST' runs past the end"},
    };
}

TEST(WaveCheck, RejectsEachMalformedFileWithItsReason) {
    for (const BadWave& bad : BadWaves()) {
        std::string why;
        EXPECT_FALSE(IsPcmWave(bad.bytes, why)) << bad.name;
        // Looks for the fragment anywhere in the reason, so the words around it may change without
        // breaking the test.
        EXPECT_NE(why.find(bad.why), std::string::npos) << bad.name << ": " << why;
    }
}

TEST(WaveCheck, AcceptsPcmWithPaddedOddChunksAndForeignChunks) {
    std::string why;
    EXPECT_TRUE(IsPcmWave(ValidWave(), why)) << why;
    // An odd-sized chunk is followed by a pad byte; stepping over it wrongly would
    // land inside the next chunk.
    const Bytes padded =
        Riff("WAVE", {{"LIST", {'a', 'b', 'c'}}, Format(1, 2, 8), {"junk", {1}}, Data({5, 6, 7})});
    // Both foreign chunks have odd bodies, 3 bytes and 1, and each stands before a chunk that must
    // be found. The format chunk does not come first either, so the check has to walk the chunks
    // instead of relying on fixed offsets.
    EXPECT_TRUE(IsPcmWave(padded, why)) << why;
}

TEST(WaveCheck, EveryCutOfAValidFileIsRejectedSafely) {
    const Bytes whole = ValidWave();
    // Runs from no bytes at all up to one byte short. The data chunk is the last, so even the
    // longest cut leaves it smaller than it declares.
    for (size_t n = 0; n < whole.size(); ++n) {
        std::string why;
        EXPECT_FALSE(IsPcmWave(std::span(whole.data(), n), why)) << n << " bytes";
    }
}

// Gives each test a directory of its own for the files it writes.
class WaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests apart, whether they run side by side in
        // several processes or one after another.
        dir = fs::temp_directory_path() /
              ("tinsel-wave-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const Bytes& bytes) const {
        const std::string path = (dir / name).string();
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete when the path is returned. A file of the same name is replaced.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path dir;
};

// Turns a thrown error into text, so a test can compare the whole message in one line. Exceptions
// other than runtime_error pass through and fail the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(WaveFileTest, MissingUnreadableAndBadFilesAreReportedByName) {
    const std::string missing = (dir / "000.t98").string();
    EXPECT_EQ(ErrorOf([&] { CheckWaveFile(missing); }), "Failed to open wave file " + missing);
    // A directory exists but cannot be read as a file. It must give the same message as a missing
    // path.
    EXPECT_EQ(ErrorOf([&] { CheckWaveFile(dir.string()); }),
              "Failed to open wave file " + dir.string());

    const std::string bad = Write("001.t98", Riff("WAVE", {Format(3, 1, 32), Data({1, 2})}));
    // The message is the path, a fixed middle part and the reason given by the wave check.
    EXPECT_EQ(ErrorOf([&] { CheckWaveFile(bad); }),
              bad + " is not a PCM wave file: format tag 3 is not PCM");

    EXPECT_EQ(ErrorOf([&] { CheckWaveFile(Write("002.t98", ValidWave())); }), "no error");
}

TEST_F(WaveFileTest, HeadlessMixerChecksFilesAndRecordsEveryStart) {
    HeadlessMixer mixer;
    EXPECT_EQ(ErrorOf([&] { mixer.OpenWave((dir / "none").string()); }),
              "Failed to open wave file " + (dir / "none").string());
    const WaveHandle wave = mixer.OpenWave(Write("000.t98", ValidWave()));
    ASSERT_NE(wave, nullptr);

    mixer.PlayWave(wave, 0);
    mixer.PlayWave(nullptr, 2);  // a sample that never loaded is still asked for
    mixer.PlayWave(wave, 5);
    // What is recorded is the sample number, the second argument, whether or not there was a wave
    // to play.
    EXPECT_EQ(mixer.Played(), (std::vector<int>{0, 2, 5}));
    mixer.ClearPlayed();
    EXPECT_TRUE(mixer.Played().empty());

    EXPECT_EQ(ErrorOf([&] { mixer.FreeWave(nullptr); }), "The given pointer was not valid");
    mixer.FreeWave(wave);
    // The handle still has its old value, but the mixer no longer knows it, so freeing it twice is
    // reported like a null one.
    EXPECT_EQ(ErrorOf([&] { mixer.FreeWave(wave); }), "The given pointer was not valid");
}

// Runs SDL's audio on the given driver for one test, then puts the environment back.
class SdlMixerTest : public WaveFileTest {
protected:
    // To be called before the mixer is made, since SDL picks its driver when audio starts. The
    // disk driver's output and the log of starts both go into the test's directory.
    void UseDriver(const std::string& driver) {
        ::setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        ::setenv("SDL_DISKAUDIOFILE", (dir / "output.raw").c_str(), 1);
        ::setenv("TINSEL_AUDIO_LOG", (dir / "plays.log").c_str(), 1);
    }
    // Waits, ten seconds at most, until the output has gone on by `frames`.
    static void WaitForOutput(uint64_t frames) {
        // Counts frames mixed instead of sleeping for a set time, so a slow machine only makes the
        // wait longer. When the ten seconds run out it just returns, and the checks after it have
        // to notice.
        const auto device = AudioDevice::Shared();
        const uint64_t until = device->FramesMixed() + frames;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (device->FramesMixed() < until && std::chrono::steady_clock::now() < deadline)
            SDL_Delay(2);
    }
    void TearDown() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("TINSEL_AUDIO_LOG");
        // The override replaces the base version, so it must be called by hand or the directory
        // would stay behind.
        WaveFileTest::TearDown();
    }
};

TEST_F(SdlMixerTest, EachStartTakesTheChannelUsedLongestAgo) {
    UseDriver("dummy");
    SdlMixer mixer;
    // One second long, so that the first start is still sounding when the ninth is made.
    const WaveHandle wave = mixer.OpenWave(Write("long.t98", SquareWave(44100)));

    std::vector<int> channels;
    for (int k = 0; k < 9; ++k) {
        mixer.PlayWave(wave, 5);
        channels.push_back(mixer.LastChannel());
    }
    // The ninth cuts off the first; all eight are still busy.
    EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(mixer.Playing(), 8);

    // A wave that never loaded is silent and uses up no channel.
    mixer.PlayWave(nullptr, 2);
    // -1 means the last request took no channel.
    EXPECT_EQ(mixer.LastChannel(), -1);
    channels.clear();
    for (int k = 0; k < 4; ++k) {
        mixer.PlayWave(wave, 5);
        channels.push_back(mixer.LastChannel());
    }
    // Channel 0 was taken again by the ninth start, which makes channel 1 the oldest. Had the null
    // wave used up a channel, this would begin at 2.
    EXPECT_EQ(channels, (std::vector<int>{1, 2, 3, 4}));

    EXPECT_EQ(ErrorOf([&] { mixer.FreeWave(nullptr); }), "The given pointer was not valid");
    mixer.FreeWave(wave);
    // All eight channels were playing this wave, so freeing it silences every one.
    EXPECT_EQ(mixer.Playing(), 0);
}

TEST_F(SdlMixerTest, FreeingAWaveHaltsOnlyTheChannelsPlayingIt) {
    UseDriver("dummy");
    SdlMixer mixer;
    const WaveHandle first = mixer.OpenWave(Write("first.t98", SquareWave(44100)));
    const WaveHandle second = mixer.OpenWave(Write("second.t98", SquareWave(44100)));
    // The three starts take channels 0, 1 and 2 in that order, with `second` on channel 1.
    for (const WaveHandle wave : {first, second, first}) mixer.PlayWave(wave, 0);
    mixer.FreeWave(first);
    EXPECT_EQ(mixer.Playing(), 1);
    // Its channels are free again, and the next start still goes by age.
    mixer.PlayWave(second, 0);
    // Channels 0 and 2 are silent now but were used a moment ago. Channel 3 has never been used,
    // so it goes first.
    EXPECT_EQ(mixer.LastChannel(), 3);
    EXPECT_EQ(mixer.Playing(), 2);
    EXPECT_EQ(ErrorOf([&] { mixer.FreeWave(first); }), "The given pointer was not valid");
}

TEST_F(SdlMixerTest, OpenWaveRefusesWhatTheCheckRefuses) {
    UseDriver("dummy");
    SdlMixer mixer;
    const std::string bad = Write("bad.t98", Riff("WAVE", {Format(), Data({})}));
    EXPECT_EQ(ErrorOf([&] { mixer.OpenWave(bad); }),
              bad + " is not a PCM wave file: empty data chunk");
    EXPECT_EQ(ErrorOf([&] { mixer.OpenWave((dir / "none").string()); }),
              "Failed to open wave file " + (dir / "none").string());
    // At one frame a second, this many frames would pass what SDL's converter can count.
    const std::string slow = Write("slow.t98", LevelWave(0.25, 12174, 16, 1, 1));
    // The file has only 24,348 bytes of samples, yet at one frame a second it lasts more than
    // three hours. What is refused is the length after conversion, not the size on disk.
    EXPECT_EQ(ErrorOf([&] { mixer.OpenWave(slow); }),
              slow + " cannot be decoded: too long at the output's rate");
}

TEST_F(SdlMixerTest, EffectsSwitchedOffStayAudibleUntilTheirLastChannelEnds) {
    UseDriver("dummy");
    SdlMixer mixer;
    const WaveHandle wave = mixer.OpenWave(Write("long.t98", SquareWave(44100)));
    mixer.PlayWave(wave, 0);
    // Switching off does not cut a sound that has begun, so the output is still needed.
    mixer.SetOn(false);
    EXPECT_TRUE(mixer.Audible());
    // Freeing the wave ends its channel at once, which saves waiting a second for it to run out.
    mixer.FreeWave(wave);
    EXPECT_FALSE(mixer.Audible());
    mixer.SetOn(true);
    // With effects on, Audible holds even though nothing is playing.
    EXPECT_TRUE(mixer.Audible());
}

// The disk driver's output: interleaved stereo floats.
std::vector<float> ReadOutput(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    const std::vector<char> raw((std::istreambuf_iterator<char>(in)), {});
    // The division rounds down, so bytes of an unfinished float at the end of the file are
    // dropped.
    std::vector<float> samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    return samples;
}

TEST_F(SdlMixerTest, AnEffectIsHeardWithinOneBufferOfTheLoggedFrame) {
    UseDriver("disk");
    {
        // The inner block ends the mixer's life before the log and the output are read.
        SdlMixer mixer;
        const WaveHandle wave = mixer.OpenWave(Write("tick.t98", SquareWave(2205)));
        WaitForOutput(AudioDevice::ChunkFrames * 4);  // some silence first
        mixer.PlayWave(wave, 1);
        WaitForOutput(AudioDevice::ChunkFrames * 4);
    }
    std::ifstream log(dir / "plays.log");
    std::string sampleWord, channelWord, frameWord;
    int sample = -1, channel = -1;
    uint64_t frame = 0;
    // A line of the log reads as three pairs of a word and a number: sample, channel, frame. If
    // the log is missing or empty, `sample` stays -1 and the check below fails.
    log >> sampleWord >> sample >> channelWord >> channel >> frameWord >> frame;
    ASSERT_EQ(sample, 1);
    ASSERT_GT(frame, 0u);

    const std::vector<float> out = ReadOutput(dir / "output.raw");
    // The square wave is at full level from its first frame, so the first sample that is not zero
    // marks the exact start.
    size_t first = 0;
    while (first < out.size() && out[first] == 0) ++first;
    ASSERT_LT(first, out.size()) << "nothing was heard";
    const size_t heardAt = first / 2;  // stereo frames
    // The log gives the earliest frame at which the effect can be heard; the mixer may add it up
    // to one chunk later.
    EXPECT_GE(heardAt, frame);
    EXPECT_LE(heardAt, frame + AudioDevice::ChunkFrames);
    // Mono turned stereo at the effects' full level, on both sides.
    EXPECT_NEAR(out[first], 8000.0 / 32768, 0.002);
    // `first` falls on a left sample, so the one after it is the right side of the same frame.
    EXPECT_NEAR(out[first + 1], 8000.0 / 32768, 0.002);
}

TEST_F(SdlMixerTest, ASuspendedDeviceMixesNothingAndTheFirstEffectSwitchedOnIsHeard) {
    UseDriver("disk");
    {
        SdlMixer mixer;
        const WaveHandle wave = mixer.OpenWave(Write("tick.t98", SquareWave(2205)));
        // Effects are switched off first, so that switching them on again is what has to wake the
        // device.
        mixer.SetOn(false);
        const auto device = AudioDevice::Shared();
        device->Suspend();
        const uint64_t before = device->FramesMixed();
        SDL_Delay(50);
        // 50 ms go by and the count must stand still.
        EXPECT_EQ(device->FramesMixed(), before);
        mixer.SetOn(true);
        EXPECT_FALSE(device->Suspended());
        mixer.PlayWave(wave, 1);
        WaitForOutput(AudioDevice::ChunkFrames * 4);
    }
    // The device opened afresh writes its output anew.
    const std::vector<float> out = ReadOutput(dir / "output.raw");
    // An exact comparison works here: 8000 / 32768 is 125 / 512, which a float holds without
    // rounding, and it must come through the mix unchanged.
    EXPECT_NE(std::find(out.begin(), out.end(), 8000.0f / 32768), out.end()) << "nothing was heard";
}

TEST_F(SdlMixerTest, EightLoudEffectsAtOnceStayUnderFullScale) {
    UseDriver("disk");
    {
        SdlMixer mixer;
        const std::string file = Write("loud.t98", SquareWave(22050, 30000));
        std::vector<WaveHandle> waves;
        // The file is opened eight times to get eight separate waves. Starts of one wave in the
        // same frame sound as one, so a single handle would not add up to a loud sum.
        for (int k = 0; k < AudioDevice::Channels; ++k) waves.push_back(mixer.OpenWave(file));
        for (const WaveHandle wave : waves) mixer.PlayWave(wave, 0);
        // A quarter of a second, while the waves last half a second, so all eight are still
        // sounding together.
        WaitForOutput(AudioDevice::Rate / 4);
    }
    const std::vector<float> out = ReadOutput(dir / "output.raw");
    float peak = 0;
    for (const float sample : out) peak = std::max(peak, std::abs(sample));
    // Their sum is seven times full scale; the limiter bends it under the ceiling.
    EXPECT_GT(peak, SoftLimiter::Ceiling - 0.01f);
    // The lower bound shows that the effects were really added up; this one shows that the sum was
    // held back.
    EXPECT_LE(peak, SoftLimiter::Ceiling);
}

// A wave started again within RepeatSeconds sounds at the part of it gone by,
// a copy started with it adds nothing, and after RepeatSeconds it is whole
// again: Down held rattles no louder than a player's taps.
TEST_F(SdlMixerTest, AQuickRepeatIsSteppedDownAndCopiesTogetherSoundAsOne) {
    constexpr int Length = 441;  // 10 ms
    // The repeat time counted in output frames, the unit in which the log gives the starts.
    constexpr auto Repeat = static_cast<uint64_t>(SdlMixer::RepeatSeconds * AudioDevice::Rate);
    UseDriver("disk");
    {
        SdlMixer mixer;
        // A constant level makes the loudest sample a direct measure of the gain: 0.2 at full,
        // less when stepped down.
        const WaveHandle wave = mixer.OpenWave(Write("tick.t98", LevelWave(0.2, Length)));
        WaitForOutput(AudioDevice::ChunkFrames * 4);
        mixer.PlayWave(wave, 1);
        // About half of the repeat time. The wait may run over, so the checks take the true
        // distance from the log.
        WaitForOutput(Repeat / 2);
        mixer.PlayWave(wave, 1);
        mixer.PlayWave(wave, 1);  // in the same frame
        // Twice the repeat time, so the next start must be back at full level.
        WaitForOutput(2 * Repeat);
        mixer.PlayWave(wave, 1);
        WaitForOutput(AudioDevice::ChunkFrames * 8);
    }
    std::ifstream log(dir / "plays.log");
    std::vector<uint64_t> starts;
    for (std::string line; std::getline(log, line);) {
        unsigned long long frame = 0;
        // The channel is read but not stored, so 1 means that the frame was found. Lines that do
        // not fit the pattern are passed over.
        if (std::sscanf(line.c_str(), "sample 1 channel %*d frame %llu", &frame) == 1)
            starts.push_back(frame);
    }
    ASSERT_EQ(starts.size(), 4u);
    // The two starts must share a frame, or the check on their loudness below would not be about
    // copies sounding together.
    EXPECT_EQ(starts[1], starts[2]);
    const std::vector<float> out = ReadOutput(dir / "output.raw");
    // The loudest of what was heard from a start on, until it is over.
    const auto heard = [&](uint64_t start) {
        float loudest = 0;
        // Looks from the start over the wave's length plus one chunk, since a start may be heard
        // up to a chunk late. Positions are doubled because each frame has two samples.
        for (uint64_t i = 2 * start;
             i < 2 * (start + AudioDevice::ChunkFrames + Length) && i < out.size(); ++i)
            loudest = std::max(loudest, std::abs(out[i]));
        return loudest;
    };
    EXPECT_NEAR(heard(starts[0]), 0.2, 1e-3);
    // If the copy were added on top, this would come out at twice the value.
    EXPECT_NEAR(heard(starts[1]), 0.2 * SdlMixer::RepeatGain(starts[1] - starts[0]), 1e-3);
    // Makes sure the step down was big enough to see. With a gain near 1 the check above would
    // pass without one.
    EXPECT_LT(SdlMixer::RepeatGain(starts[1] - starts[0]), 0.9f);
    EXPECT_NEAR(heard(starts[3]), 0.2, 1e-3);
}

// Music at a level from before the two effects' start until after it.
void PlayTwoEffectsOverMusic(SdlMixer& mixer, float music, WaveHandle a, WaveHandle b) {
    const auto device = AudioDevice::Shared();
    // Adds to what is in the buffer instead of replacing it. It captures nothing, so it can be
    // passed as a plain function pointer, with the level coming through the other argument.
    const auto addLevel = [](void* level, float* out, int frames) {
        for (int i = 0; i < 2 * frames; ++i) out[i] += *static_cast<float*>(level);
    };
    device->SetMusic(addLevel, &music);
    // Lets some music be mixed alone first; the caller checks that the first sound heard is at the
    // music's own level.
    SDL_Delay(20);
    mixer.PlayWave(a, 0);
    mixer.PlayWave(b, 1);
    // The effects last a second, so both are still sounding when the music is taken away.
    SDL_Delay(100);
    // The device holds the address of this function's own `music` parameter, so it must let go of
    // it before the function returns.
    device->SetMusic(nullptr, nullptr);
}

// What the limiter makes of a level held long.
float Limited(float level) {
    SoftLimiter limiter(AudioDevice::Rate);
    // As stereo this is half a second of one unchanging level, and its last sample shows where the
    // limiter has settled.
    std::vector<float> block(AudioDevice::Rate, level);
    limiter.Process(block);
    return block.back();
}

TEST_F(SdlMixerTest, EffectsAddToTheMusicAtTheirVolumeUnclippedBeforeTheLimiter) {
    const struct {
        float music;
        double a, b;
        int percent;
        float gain;  // the volume's curve: the square of the setting
    } cases[] = {
        {0.1f, 0.2, 0.15, 100, 1.0f},
        {0.1f, 0.2, 0.15, 50, 0.25f},
        {0.1f, 0.2, 0.15, 30, 0.09f},
        {0.0f, 0.2, 0.15, 0, 0.0f},
        // Over full scale together: bent under the ceiling, never clipped first.
        {0.5f, 0.6, 0.6, 100, 1.0f},
    };
    for (const auto& each : cases) {
        UseDriver("disk");
        {
            SdlMixer mixer;
            mixer.SetVolume(each.percent);
            const WaveHandle a = mixer.OpenWave(Write("a.t98", LevelWave(each.a, 44100)));
            const WaveHandle b = mixer.OpenWave(Write("b.t98", LevelWave(each.b, 44100)));
            PlayTwoEffectsOverMusic(mixer, each.music, a, b);
        }
        const std::vector<float> out = ReadOutput(dir / "output.raw");
        ASSERT_FALSE(out.empty());
        // In the case without music and at volume 0 nothing is found, and silence then counts as
        // level 0.
        const auto heard = std::find_if(out.begin(), out.end(), [](float s) { return s != 0; });
        // The music alone first, then the sum of all three.
        EXPECT_NEAR(heard == out.end() ? 0 : *heard, each.music, 1e-4) << each.percent << "%";
        // The volume acts on the effects alone. At 50% the sum is 0.1 + 0.25 * 0.35 = 0.1875; in
        // the last case it is 0.5 + 1.2 = 1.7, which the limiter has to bend.
        const auto sum = static_cast<float>(each.music + each.gain * (each.a + each.b));
        // All levels are positive, so the largest sample is taken from the stretch where music and
        // both effects overlap.
        EXPECT_NEAR(*std::max_element(out.begin(), out.end()), Limited(sum), 1e-4)
            << each.percent << "% over " << each.music;
    }
}

TEST_F(SdlMixerTest, WavesOfEveryWidthAndRateArePlayedAtTheOutputsRate) {
    const struct {
        uint16_t bits, channels;
        uint32_t rate;
    } cases[] = {{8, 1, 44100}, {16, 2, 44100}, {24, 1, 22050}, {32, 2, 48000}, {16, 1, 11025}};
    for (const auto& each : cases) {
        UseDriver("disk");
        // Counted at the wave's own rate: 4800 frames at 48000, but 1102 at 11025, where the half
        // frame is cut off.
        const int frames = static_cast<int>(each.rate / 10);  // a tenth of a second
        {
            SdlMixer mixer;
            const WaveHandle wave = mixer.OpenWave(
                Write("w.t98", LevelWave(0.25, frames, each.bits, each.channels, each.rate)));
            mixer.PlayWave(wave, 0);
            // Twice the wave's length, so its end is in the output too.
            WaitForOutput(AudioDevice::Rate / 5);
        }
        const std::vector<float> out = ReadOutput(dir / "output.raw");
        std::vector<float> heard;
        // Leaves out the silence around the wave, so the number of samples kept measures how long
        // it sounded.
        std::copy_if(out.begin(), out.end(), std::back_inserter(heard),
                     [](float s) { return std::abs(s) > 0.01f; });
        std::sort(heard.begin(), heard.end());
        ASSERT_FALSE(heard.empty()) << each.bits << " bits at " << each.rate;
        // A tenth of a second of stereo at the output's rate, at the wave's level.
        EXPECT_NEAR(static_cast<double>(heard.size()), AudioDevice::Rate / 5.0, 200)
            << each.bits << " bits at " << each.rate;
        // The median, taken from the sorted samples, is not moved by the few at the wave's edges
        // that converting the rate may bend.
        EXPECT_NEAR(heard[heard.size() / 2], 0.25, 0.01) << each.bits << " bits at " << each.rate;
    }
}

}  // namespace
}  // namespace tinsel
