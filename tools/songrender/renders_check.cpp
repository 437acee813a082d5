// Checks the build's song renders as the game plays them (decoded by the
// player's own decoder, at full music volume): the songs' loudness, and no
// image band above 11 kHz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "loudness.h"
#include "song.h"
#include "platform/sdl/rendered_song.h"
#include "platform/song_render.h"
#include "platform/wave_check.h"
#include "render.h"
#include "spectrum.h"

namespace songrender {
namespace {

constexpr int Rate = 44100;
constexpr int FirstSong = 6, SongCount = 5, EffectCount = 6;
constexpr int GameOverSong = 8, GameSong = 10;

std::string DataFile(int number, const char* ending) {
    char name[16];
    std::snprintf(name, sizeof name, "/%03d%s", number, ending);
    return std::string(TINSEL_DATA_DIR) + name;
}

struct Song {
    std::vector<float> frames;
    int64_t end = 0;
};

Song Decode(int number) {
    const std::string path = tinsel::SongRenderPath(DataFile(number, ".t98"));
    auto bytes = tinsel::ReadFileBytes(path, tinsel::MaxRenderBytes);
    if (!bytes) throw std::runtime_error("no render " + path);
    auto render = tinsel::RenderedSong::Open(
        std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)));
    if (!render) throw std::runtime_error("not a render: " + path);
    Song song;
    song.end = std::stoll(render->Comment(tinsel::SongEndTag).value_or("0"));
    song.frames.assign(static_cast<size_t>(2 * render->Frames()), 0.0f);
    render->MixInto(song.frames.data(), static_cast<int>(render->Frames()), 1.0f);
    return song;
}

double Seconds(int64_t frames) { return static_cast<double>(frames) / Rate; }

class Renders : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int k = 0; k < SongCount; ++k) songs_.push_back(Decode(FirstSong + k));
    }
    static const Song& Of(int number) { return songs_[number - FirstSong]; }
    static Audio Looped(const Song& song) {
        return {std::span(song.frames).first(static_cast<size_t>(2 * song.end)), Rate};
    }
    static inline std::vector<Song> songs_;
};

TEST_F(Renders, SongsSitAtTheMusicsLoudnessWithinALoudnessUnit) {
    for (int number = FirstSong; number < FirstSong + SongCount; ++number) {
        const Song& song = Of(number);
        const double loudness = IntegratedLoudness(Looped(song));
        std::printf("%03d.t98: %.2f s to its last event, %.2f s with the tail, %.1f LUFS, "
                    "loudest 50 ms %.1f LUFS\n",
                    number, Seconds(song.end), Seconds(static_cast<int64_t>(song.frames.size() / 2)),
                    loudness, LoudestWindow(Looped(song), 0.05));
        EXPECT_NEAR(loudness, TargetLoudness, 0.75) << number;
        EXPECT_LE(Seconds(static_cast<int64_t>(song.frames.size() / 2) - song.end),
                  MaxTailSeconds + 0.1);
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
        const Spectrum spectrum =
            PowerSpectrum({std::span(render.frames).first(static_cast<size_t>(2 * render.endFrame)), Rate});
        const double tone = 440 * std::pow(2.0, (key - 69) / 12.0);
        const double image = spectrum.PeakDb(Rate / 2.0 - tone, 40) - spectrum.PeakDb(tone, 40);
        std::printf("tone %.0f Hz: its mirror %.1f dB under it\n", tone, -image);
        EXPECT_LE(image, -60.0) << tone;
    }
}

// What the table in the notes shows: how much lies above 11 kHz at all.
TEST_F(Renders, BandsAboveElevenKilohertz) {
    for (int number = FirstSong; number < FirstSong + SongCount; ++number) {
        const Spectrum spectrum = PowerSpectrum(Looped(Of(number)));
        const double pass = spectrum.BandDb(100, 11025);
        std::printf("%03d.t98: 11-17 kHz %.1f dB, 17-22 kHz %.1f dB under the passband\n", number,
                    pass - spectrum.BandDb(11025, 17000), pass - spectrum.BandDb(17000, 22050));
        EXPECT_LT(spectrum.BandDb(11025, 22050), pass) << number;
    }
}

}  // namespace
}  // namespace songrender
