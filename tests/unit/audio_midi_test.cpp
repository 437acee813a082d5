// The song check, the headless music player, and the real one rendering a song
// through SDL's disk driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/data_files.h"
#include "platform/base/diagnostics.h"
#include "platform/sound/fluid/synth.h"
#include "platform/headless_audio.h"
#include "platform/sound/midi_check.h"
#include "platform/sdl/music.h"
#include "platform/sound/song_render.h"
#include "render.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Appends the low `bytes` bytes of `v`, most significant first, as MIDI files store numbers:
// PutBe(b, 480, 2) appends 0x01 0xE0. `bytes` must be at most 4, since a longer shift of a 32-bit
// value is undefined.
void PutBe(Bytes& b, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// `tag` must point at four characters or more. The length counts the body alone, so OneNote's 16
// bytes are preceded by 00 00 00 10.
void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
    b.insert(b.end(), tag, tag + 4);
    PutBe(b, static_cast<uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
}

// One piano middle C of 240 ticks (a quarter of a second at the default tempo).
const Bytes OneNote = {0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x81,
                       0x70, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};

// Neither `tracks` nor `headerLength` is checked against what is really written, which lets the
// tests build files whose header disagrees with their content.
Bytes Midi(uint16_t format, uint16_t tracks, const std::vector<Bytes>& chunks,
           uint32_t headerLength = 6) {
    Bytes b = {'M', 'T', 'h', 'd'};
    PutBe(b, headerLength, 4);
    PutBe(b, format, 2);
    PutBe(b, tracks, 2);
    // 480 ticks to the quarter note. At the default tempo of half a second per quarter, OneNote's
    // 240 ticks (0x81 0x70 as a variable-length number) last 0.25 s.
    PutBe(b, 480, 2);
    // The 14 bytes written so far hold a six-byte header. A length of 10 adds four zero bytes; a
    // length of 5 cuts the last byte off, leaving 13.
    b.resize(b.size() + headerLength - 6, 0);
    for (const Bytes& track : chunks) PutChunk(b, "MTrk", track);
    return b;
}

TEST(MidiCheck, AcceptsTracksAfterLongHeadersAndForeignChunks) {
    EXPECT_TRUE(IsMidiFile(Midi(0, 1, {OneNote})));
    // The ten-byte header puts the first track at offset 18 instead of 14, so it is found only by
    // stepping over the declared length.
    EXPECT_TRUE(IsMidiFile(Midi(1, 2, {OneNote, OneNote}, 10)));
    // Declares one track but writes none, so the chunks appended below supply it.
    Bytes withForeign = Midi(1, 1, {});
    // Three bytes and no pad: MIDI chunks are not aligned, so a reader that rounded the length up
    // to even would miss the track that follows.
    PutChunk(withForeign, "XFIH", {1, 2, 3});
    PutChunk(withForeign, "MTrk", OneNote);
    EXPECT_TRUE(IsMidiFile(withForeign));
}

TEST(MidiCheck, RejectsBadHeadersAndTracksOutsideTheBytes) {
    Bytes badMagic = Midi(0, 1, {OneNote});
    badMagic[0] = 'R';
    Bytes trackPastEnd = Midi(0, 1, {OneNote});
    // The byte in front of the body is the lowest of the track's length: 0x10 becomes 0x7f, so the
    // track claims 127 bytes where 16 remain.
    trackPastEnd[trackPastEnd.size() - OneNote.size() - 1] = 0x7f;  // length grows by 127
    Bytes hugeHeader = Midi(0, 1, {OneNote});
    // Sets the top byte of the header length, making it 0xff000006, far beyond the end of the
    // bytes.
    hugeHeader[4] = 0xff;
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"bad magic", badMagic},
        {"header shorter than six", Midi(0, 1, {OneNote}, 5)},
        {"header past the end", hugeHeader},
        {"no tracks declared", Midi(0, 0, {})},
        {"unknown format", Midi(3, 1, {OneNote})},
        {"track past the end", trackPastEnd},
        {"fewer tracks than declared", Midi(1, 2, {OneNote})},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(IsMidiFile(bytes)) << name;

    // The file is 62 bytes: a 14-byte header and two tracks of 24. A cut at 38 leaves one complete
    // track, and is refused because the header declares two.
    const Bytes whole = Midi(1, 2, {OneNote, OneNote});
    for (size_t n = 0; n < whole.size(); ++n)
        EXPECT_FALSE(IsMidiFile(std::span(whole.data(), n))) << n << " bytes";
}

TEST(HeadlessMusic, RecordsOpenedSongsAndPlaysUntilStoppedOrReplaced) {
    HeadlessMusic music;
    // Playing without a song must leave the mode alone, since callers may ask for it before they
    // have opened one.
    music.PlaySong();  // nothing was ever opened
    EXPECT_EQ(music.Mode(), SongMode::NotReady);
    music.OpenSong("data/006.t98");
    EXPECT_EQ(music.Mode(), SongMode::Open);
    music.PlaySong();
    EXPECT_EQ(music.Mode(), SongMode::Playing);
    music.StopSong();
    EXPECT_EQ(music.Mode(), SongMode::Stopped);
    music.PlaySong();
    EXPECT_EQ(music.Mode(), SongMode::Playing);
    // Opening replaces the song that is playing and does not start the new one; that takes another
    // PlaySong.
    music.OpenSong("data/007.t98");
    EXPECT_EQ(music.Mode(), SongMode::Open);
    // The list keeps the paths in the order of opening, and neither playing nor stopping adds to
    // it.
    EXPECT_EQ(music.Opened(), (std::vector<std::string>{"data/006.t98", "data/007.t98"}));
    music.ClearOpened();
    EXPECT_TRUE(music.Opened().empty());
}

// The real player writing into a file through SDL's disk driver.
class SdlMusicTest : public testing::Test {
protected:
    // The environment has to be set before a test body creates a player, because SDL reads it when
    // the audio device is opened. The process id keeps test processes running side by side out of
    // each other's directory.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tinsel-midi-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (dir / "output.raw").c_str(), 1);
    }
    // Switches back to the dummy driver so that later tests in this process do not write to a file
    // in the directory removed here.
    void TearDown() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::remove_all(dir);
    }

    // Replaces a file of the same name. The temporary stream is closed at the end of its
    // statement, so the bytes are written out before the path is returned.
    std::string Write(const std::string& name, const Bytes& bytes) const {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Writes `bytes` as `name` with the build renderer's render beside it; the
    // song's path, or nothing with the reason when the renderer cannot run here.
    std::pair<std::string, std::string> WriteWithRender(const std::string& name,
                                                        const Bytes& bytes) const {
        const std::string song = Write(name, bytes);
        try {
            // The render is stored with the hash of the bytes it was made from, which ties it to
            // this content and not just to the song's path.
            songrender::WriteRender(SongRenderPath(song), songrender::RenderSong(bytes),
                                    SongHash(bytes));
        } catch (const std::runtime_error& error) {
            // An empty path tells the caller to skip the test, with the renderer's message as the
            // reason. Exceptions of other types pass through and fail the test.
            return {"", error.what()};
        }
        return {song, ""};
    }

    // Waits, ten seconds at most, for the song to leave Playing; returns the seconds
    // of output mixed meanwhile, which no load on the machine stretches.
    static double SecondsPlaying(MusicPlayer& music) {
        const auto device = AudioDevice::Shared();
        const uint64_t start = device->FramesMixed();
        // Bounds the wait, so a song that never ends fails the caller's upper limit or mode check
        // instead of hanging the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (music.Mode() == SongMode::Playing && std::chrono::steady_clock::now() < deadline)
            SDL_Delay(2);
        return static_cast<double>(device->FramesMixed() - start) / AudioDevice::Rate;
    }

    // The RMS level of the disk driver's output, interleaved stereo floats.
    double OutputRms() const {
        // A missing or empty file gives no samples and so a level of 0, which the callers' lower
        // limits catch.
        std::ifstream in(dir / "output.raw", std::ios::binary);
        const std::vector<char> raw((std::istreambuf_iterator<char>(in)), {});
        // The division drops an incomplete float at the end of the file; the copy below then takes
        // whole samples only.
        std::vector<float> out(raw.size() / sizeof(float));
        std::memcpy(out.data(), raw.data(), out.size() * sizeof(float));
        double sum = 0;
        for (const float s : out) sum += double(s) * s;
        // Dividing by at least 1 makes empty output 0 rather than NaN.
        return std::sqrt(sum / static_cast<double>(std::max<size_t>(out.size(), 1)));
    }

    fs::path dir;
};

TEST_F(SdlMusicTest, ASongIsHeardAndPlaysUntilItsLastNote) {
    const std::string song = Write("006.t98", Midi(0, 1, {OneNote}));
    EXPECT_TRUE(IsMidiFile(song));
    {
        SdlMusic music("");
        if (!music.HasSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
        EXPECT_EQ(music.Mode(), SongMode::NotReady);
        music.OpenSong(song);
        EXPECT_EQ(music.Mode(), SongMode::Open);
        music.PlaySong();
        EXPECT_EQ(music.Mode(), SongMode::Playing);
        const double played = SecondsPlaying(music);
        // The note lasts 0.25 s. The limits leave room for mixing in whole blocks and for the
        // note's release.
        EXPECT_GT(played, 0.2);
        EXPECT_LT(played, 1.0);
        EXPECT_EQ(music.Mode(), SongMode::Stopped);

        music.PlaySong();  // a finished song starts over
        EXPECT_EQ(music.Mode(), SongMode::Playing);
        music.StopSong();
        EXPECT_EQ(music.Mode(), SongMode::Stopped);
    }
    // Measured after the block above has destroyed the player, so it is no longer writing.
    EXPECT_GT(OutputRms(), 0.003) << "the song was silent";
}

// The build's renderer makes a render beside the song; the player plays it
// only while the song is the very file it was made of.
TEST_F(SdlMusicTest, ARenderIsPlayedForItsOwnSongOnly) {
    const Bytes bytes = Midi(0, 1, {OneNote});
    const auto [song, cannot] = WriteWithRender("006.t98", bytes);
    if (song.empty()) GTEST_SKIP() << cannot;
    {
        SdlMusic music("");
        music.OpenSong(song);
        EXPECT_TRUE(music.PlaysRender());
        music.PlaySong();
        const double played = SecondsPlaying(music);
        EXPECT_GT(played, 0.2);
        EXPECT_LT(played, 1.0);
        EXPECT_EQ(music.Mode(), SongMode::Stopped);
        music.PlaySong();  // starts over, the first play's tail under it
        EXPECT_EQ(music.Mode(), SongMode::Playing);

        Bytes changed = bytes;
        changed[changed.size() - 6] = 0x3E;  // another key
        music.OpenSong(Write("006.t98", changed));
        EXPECT_FALSE(music.PlaysRender());
        SdlMusic ownSoundfont(songrender::RenderSoundfont());
        ownSoundfont.OpenSong(Write("007.t98", bytes));
        EXPECT_FALSE(ownSoundfont.PlaysRender()) << "a soundfont of the player's own plays live";
    }
    EXPECT_GT(OutputRms(), 0.003) << "the render was silent";
}

TEST_F(SdlMusicTest, AStoppedRenderIsAudibleUntilItHasFadedOut) {
    const auto [song, cannot] = WriteWithRender("006.t98", Midi(0, 1, {OneNote}));
    if (song.empty()) GTEST_SKIP() << cannot;
    SdlMusic music("");
    EXPECT_FALSE(music.Audible()) << "no song is open";
    music.OpenSong(song);
    music.PlaySong();
    EXPECT_TRUE(music.Audible());
    music.StopSong();
    EXPECT_TRUE(music.Audible()) << "the render fades out";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (music.Audible() && std::chrono::steady_clock::now() < deadline) {
        // The fade is followed by polling, with TopUp called on each round as long as the player
        // reports itself audible.
        music.TopUp();
        SDL_Delay(5);
    }
    EXPECT_FALSE(music.Audible());
    // Played again on a suspended device, it opens the device.
    const auto device = AudioDevice::Shared();
    // PlaySong has to wake the device by itself; nothing else here resumes it.
    device->Suspend();
    music.PlaySong();
    EXPECT_TRUE(music.Audible());
    EXPECT_FALSE(device->Suspended());
}

TEST_F(SdlMusicTest, ARenderPlaysAtTheSettingsVolume) {
    const Bytes bytes = Midi(0, 1, {OneNote});
    const auto [song, cannot] = WriteWithRender("006.t98", bytes);
    if (song.empty()) GTEST_SKIP() << cannot;
    const auto levelAt = [&](int percent) {
        {
            SdlMusic music("", percent);
            music.OpenSong(song);
            music.PlaySong();
            SecondsPlaying(music);
        }
        return OutputRms();
    };
    const double full = levelAt(100);
    EXPECT_GT(full, 0.003);
    EXPECT_NEAR(levelAt(50) / full, 0.25, 0.03);  // the square of the setting
    EXPECT_EQ(levelAt(0), 0.0);
}

// GCC announces the sanitizer with a macro and Clang through __has_feature. The latter is used
// only where it is defined, as other preprocessors would reject the call.
constexpr bool AddressSanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

// Current address space of this process, in bytes.
uint64_t AddressSpace() {
    // The first field of statm is the total mapped size in pages: 1000 pages of 4096 bytes give
    // 4,096,000. If the file cannot be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

// Under a tight address-space limit the soundfont is refused up front, said
// once, instead of FluidSynth failing somewhere inside its load.
TEST(Soundfont, TooLittleMemoryIsSaidAndRefused) {
    if (AddressSanitized())
        GTEST_SKIP() << "the address sanitizer reserves far more address space than any limit";
    const Synth synth = MakeSynth();
    ASSERT_TRUE(synth.synth);
    // In a child, so the limit ends with it: 0 when refused and said, 1 when
    // refused unsaid, 2 when loaded.
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{AddressSpace() + (uint64_t{8} << 20), RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        bool loaded = false;
        const std::string said = SaidBy([&] { loaded = LoadSoundfont(synth.synth.get(), ""); });
        ::_exit(loaded                                                                  ? 2
                : said.find("not enough memory for the soundfont") == std::string::npos ? 1
                                                                                        : 0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 2 ? "loaded" : "refused unsaid");
}

TEST_F(SdlMusicTest, AHugeSongIsRefusedUnread) {
    const std::string huge = (dir / "008.t98").string();
    std::ofstream(huge).close();
    // 100 GiB does not fit in 32 bits, hence the wide type before the shift.
    fs::resize_file(huge, uintmax_t{100} << 30);  // sparse: takes no room on disk
    SdlMusic music("");
    const std::string report = SaidBy([&] {
        music.OpenSong(huge);
        music.PlaySong();
    });
    // PlaySong after the refusal must not change the mode either.
    EXPECT_EQ(music.Mode(), SongMode::NotReady);
    EXPECT_NE(report.find("is too large"), std::string::npos) << report;
}

TEST_F(SdlMusicTest, ABadSongIsReportedOnceAndThenStaysSilent) {
    // Six bytes: the right magic, then a header length cut off halfway.
    const std::string bad = Write("007.t98", Bytes{'M', 'T', 'h', 'd', 0, 0});
    EXPECT_FALSE(IsMidiFile(bad));
    EXPECT_FALSE(IsMidiFile((dir / "missing.t98").string()));
    SdlMusic music("");
    const std::string report = SaidBy([&] {
        music.OpenSong(bad);
        for (int tick = 0; tick < 100; ++tick) {
            // What the music loop does every tick while the song is not playing.
            if (music.Mode() != SongMode::Playing) music.PlaySong();
        }
        // Opening the same bad file again must add no second report.
        music.OpenSong(bad);
    });
    EXPECT_EQ(music.Mode(), SongMode::NotReady);
    // Each report ends in a newline, so one newline means one report for two opens and a hundred
    // attempts to play.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_NE(report.find(bad), std::string::npos) << report;
}

}  // namespace
}  // namespace tinsel
