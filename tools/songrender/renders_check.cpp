// Checks the build's song renders as the game plays them (decoded by the
// player's own decoder, at full music volume) and the effects against them:
// the songs' loudness and length, the soundfont each names, no image band
// above 11 kHz, and every effect heard at once at its place beside the music.
// tests/e2e/sound_balance.sh measures the same balance on the game's output.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "loudness.h"
#include "song.h"
#include "platform/files/data_files.h"
#include "platform/sound/fluid/synth.h"
#include "platform/sdl/rendered_song.h"
#include "platform/sound/song_render.h"
#include "platform/sound/wave_check.h"
#include "render.h"
#include "spectrum.h"

namespace songrender {
namespace {

constexpr int Rate = 44100;
using loudness::Audio, loudness::IntegratedLoudness, loudness::LoudestWindow;
using tinsel::SampleCount, tinsel::SampleFile, tinsel::SongCount, tinsel::SongFile;
constexpr int GameOverSong = static_cast<int>(tinsel::Song::GameOver);
constexpr int GameSong = static_cast<int>(tinsel::Song::Game);

std::string DataPath(const std::string& name) { return std::string(TINSEL_DATA_DIR) + "/" + name; }

struct Song {
    std::vector<float> frames;
    int64_t end = 0;
    int dryBlocks = 0;  // device blocks that the window's bytes ran out in
};

std::string SampleName(int number) { return SampleFile(tinsel::Sample{number}); }
std::string SongName(int number) { return SongFile(tinsel::Song{number}); }

std::string RenderPath(int number) { return tinsel::SongRenderPath(DataPath(SongName(number))); }

// As the game plays it, a device block at a time; the window is topped up
// only every 8 s of output, so that it runs dry time and again.
Song Decode(int number) {
    const std::string path = RenderPath(number);
    const tinsel::RenderFile file = tinsel::OpenRenderFile(path, tinsel::MaxRenderBytes);
    if (!file) throw std::runtime_error("no render " + path);
    const auto facts = tinsel::ReadRenderFacts(file.get());
    auto render = facts ? tinsel::RenderedSong::Open(file) : nullptr;
    if (!render) throw std::runtime_error("not a render: " + path);
    Song song;
    song.end = facts->songEnd;
    song.frames.assign(static_cast<size_t>(2 * facts->frames), 0.0f);
    constexpr int Block = 256, BlocksBetweenTopUps = 8 * Rate / Block;
    for (int64_t done = 0, block = 0; done < facts->frames && !render->Ended(); ++block) {
        if (block % BlocksBetweenTopUps == 0) render->TopUp();
        const int want = static_cast<int>(std::min<int64_t>(Block, facts->frames - done));
        const int got = render->MixInto(song.frames.data() + 2 * done, want, 1.0f);
        if (got < want && !render->Ended()) ++song.dryBlocks;
        done += got;
    }
    return song;
}

// The whole file decoded by the library's own reader, for comparison.
std::vector<float> DecodeWhole(const std::string& path) {
    OggVorbis_File vorbis{};
    if (ov_fopen(path.c_str(), &vorbis) != 0) throw std::runtime_error("not a render: " + path);
    std::vector<float> frames;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&vorbis, &pcm, 4096, &section);
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        for (long i = 0; i < got; ++i) frames.insert(frames.end(), {pcm[0][i], pcm[1][i]});
    }
    ov_clear(&vorbis);
    return frames;
}

// The effect as the mixer plays it: mono 16-bit PCM on both sides, full level.
std::vector<float> Effect(int number) {
    const std::vector<uint8_t> wave = tinsel::LoadWaveFile(DataPath(SampleName(number)));
    size_t at = 12;
    while (std::memcmp(wave.data() + at, "data", 4) != 0)
        at += 8 + (wave[at + 4] | wave[at + 5] << 8 | wave[at + 6] << 16);
    const size_t count = (wave[at + 4] | wave[at + 5] << 8 | wave[at + 6] << 16) / 2;
    std::vector<float> frames;
    for (size_t i = 0; i < count; ++i) {
        int16_t s;
        std::memcpy(&s, wave.data() + at + 8 + 2 * i, 2);
        frames.insert(frames.end(), 2, static_cast<float>(s) / 32768);
    }
    return frames;
}

double Seconds(int64_t frames) { return static_cast<double>(frames) / Rate; }

class Renders : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int song = 0; song < SongCount; ++song) songs_.push_back(Decode(song));
    }
    static const Song& Of(int song) { return songs_[static_cast<size_t>(song)]; }
    static Audio Looped(const Song& song) {
        return {std::span(song.frames).first(static_cast<size_t>(2 * song.end)), Rate};
    }
    static inline std::vector<Song> songs_;
};

TEST_F(Renders, SongsSitAtTheMusicsLoudnessWithinALoudnessUnit) {
    for (int number = 0; number < SongCount; ++number) {
        const Song& song = Of(number);
        const double loudness = IntegratedLoudness(Looped(song));
        std::printf(
            "%s: %.2f s to its last event, %.2f s with the tail, %.1f LUFS, "
            "loudest 50 ms %.1f LUFS\n",
            SongName(number).c_str(), Seconds(song.end),
            Seconds(static_cast<int64_t>(song.frames.size() / 2)), loudness,
            LoudestWindow(Looped(song), 0.05));
        EXPECT_NEAR(loudness, TargetLoudness, 0.75) << SongName(number);
        EXPECT_LE(Seconds(static_cast<int64_t>(song.frames.size() / 2) - song.end),
                  MaxTailSeconds + 0.1);
    }
}

// The window running dry delays the music, and changes none of it.
TEST_F(Renders, PlayAsTheWholeFileDecodes) {
    for (int number = 0; number < SongCount; ++number) {
        EXPECT_TRUE(Of(number).frames == DecodeWhole(RenderPath(number))) << SongName(number);
        const auto bytes = std::filesystem::file_size(RenderPath(number));
        if (bytes > 2 * tinsel::RenderedSong::WindowBytes) {
            EXPECT_GT(Of(number).dryBlocks, 0) << SongName(number);
        }
    }
}

// A synth run at half the rate and doubled mirrors every tone f under 11 kHz
// to 22.05 kHz - f. Held flute notes through the renderer: nothing is heard at
// their mirrors.
TEST(Render, NoImageOfAToneAboveElevenKilohertz) {
    for (const int key : {93, 100, 105}) {  // 1760, 2637 and 3520 Hz
        songgen::Song song("tone");
        songgen::Part& flute = song.AddPart({"flute", 0, 73, 110, 64, 0});
        song.Tempo(0, 120);
        flute.track.Note(0, 4 * songgen::kTicksPerQuarter, 0, key, 110);
        const Rendered render = RenderSong(song.Encode());
        const Spectrum spectrum = PowerSpectrum(
            {std::span(render.frames).first(static_cast<size_t>(2 * render.endFrame)), Rate});
        const double tone = 440 * std::pow(2.0, (key - 69) / 12.0);
        const double image = spectrum.PeakDb(Rate / 2.0 - tone, 40) - spectrum.PeakDb(tone, 40);
        std::printf("tone %.0f Hz: its mirror %.1f dB under it\n", tone, -image);
        EXPECT_LE(image, -60.0) << tone;
    }
}

// What the table in the notes shows: how much lies above 11 kHz at all.
TEST_F(Renders, BandsAboveElevenKilohertz) {
    for (int number = 0; number < SongCount; ++number) {
        const Spectrum spectrum = PowerSpectrum(Looped(Of(number)));
        const double pass = spectrum.BandDb(100, 11025);
        std::printf("%s: 11-17 kHz %.1f dB, 17-22 kHz %.1f dB under the passband\n",
                    SongName(number).c_str(), pass - spectrum.BandDb(11025, 17000),
                    pass - spectrum.BandDb(17000, 22050));
        EXPECT_LT(spectrum.BandDb(11025, 22050), pass) << SongName(number);
    }
}

TEST_F(Renders, LengthsFitTheirScreens) {
    // The game-over screen lasts 250 ticks (8.3 s at the game's pace): its song
    // plays on past it, so the music loop never starts it again there.
    EXPECT_GE(Seconds(Of(GameOverSong).end), 8.6);
    EXPECT_GE(Seconds(Of(GameSong).end), 90.0);
}

// Every render says which soundfont's instruments it holds: the build's, MIT
// like the game, and no other.
TEST(RenderFiles, NameTheSoundfontTheyWereMadeWith) {
    const std::string expected = std::filesystem::path(RenderSoundfont()).filename().string();
    EXPECT_EQ(expected, "FluidR3Mono_GM.sf3");
    for (int number = 0; number < SongCount; ++number) {
        OggVorbis_File vorbis{};
        ASSERT_EQ(ov_fopen(RenderPath(number).c_str(), &vorbis), 0) << RenderPath(number);
        const char* named = vorbis_comment_query(ov_comment(&vorbis, -1), SoundfontTag, 0);
        EXPECT_EQ(std::string(named ? named : "(none)"), expected) << RenderPath(number);
        ov_clear(&vorbis);
    }
}

// The renderer takes the soundfont it is given or fails: never another.
TEST(Render, FailsWithoutItsSoundfont) {
    tinsel::QuietFluidLog();
    songgen::Song song("tone");
    songgen::Part& flute = song.AddPart({"flute", 0, 73, 110, 64, 0});
    flute.track.Note(0, songgen::kTicksPerQuarter, 0, 69, 110);
    try {
        RenderSong(song.Encode(), "/nonexistent/missing.sf3");
        ADD_FAILURE() << "rendered without its soundfont";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/missing.sf3"), std::string::npos)
            << error.what();
    }
}

// Each effect alone, as the mixer plays it at the default volume, against the
// music's level (the songs' integrated loudness): the frequent ones (click,
// turn) at least 3 LU under it, the landing not over it, the rare ones
// (removal, level up, game over) at most 4 LU over it, and each heard at once.
TEST_F(Renders, EveryEffectStartsAtOnceAndSitsWithTheMusic) {
    const double music = IntegratedLoudness(Looped(Of(GameSong)));
    constexpr std::array<double, 6> most = {0.0, -3.0, 4.0, -3.0, 4.0, 4.0};
    for (int number = 0; number < SampleCount; ++number) {
        std::vector<float> effect = Effect(number);
        effect.resize(effect.size() + 2 * Rate * 4 / 10, 0.0f);  // the silence after it counts too
        const double momentary = loudness::LoudestMomentary({effect, Rate});
        const auto first = std::find_if(effect.begin(), effect.end(),
                                        [](float s) { return std::abs(s) > 0.003f; });
        const double startMs = 1000.0 * static_cast<double>(first - effect.begin()) / 2 / Rate;
        std::printf("%s: starts at %.1f ms, momentary %.1f LUFS, %+.1f LU against the music\n",
                    SampleName(number).c_str(), startMs, momentary, momentary - music);
        EXPECT_LE(startMs, 2.0) << SampleName(number);
        EXPECT_LE(momentary - music, most[static_cast<size_t>(number)]) << SampleName(number);
        EXPECT_GE(momentary - music, most[static_cast<size_t>(number)] - 8.0)
            << SampleName(number) << " is lost under the music";
    }
}

// A laptop's speaker plays little under 200 Hz: no effect may live down there.
TEST(Effects, EachKeepsItsBodyOnSmallSpeakers) {
    for (int number = 0; number < SampleCount; ++number) {
        std::vector<float> effect = Effect(number);
        effect.resize(std::max<size_t>(effect.size(), 2 * 8192), 0.0f);
        const Spectrum spectrum = PowerSpectrum({effect, Rate});
        const double lost = spectrum.BandDb(0, 22050) - spectrum.BandDb(200, 22050) +
                            10 * std::log10(22050.0 / 21850.0);
        std::printf("%s: %.2f dB lost under 200 Hz\n", SampleName(number).c_str(), lost);
        EXPECT_LE(lost, 1.5) << SampleName(number);
    }
}

}  // namespace
}  // namespace songrender
