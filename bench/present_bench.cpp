// What showing a frame costs, on the frames the game really shows: the intro's
// scroll, the title's wobble and play with its snow, filmed from the game on
// the headless platform. The conversion alone, and the whole present through
// SDL's software renderer on an offscreen window (X's share aside), each
// frame on caches as cold as the game finds them.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/headless_audio.h"
#include "platform/sdl/video.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {
namespace {

constexpr int FramesFilmed = 60;

class FilmingVideo final : public Video {
public:
    void WaitForVerticalBlank() override {}
    void Present(const PagePixels& page, const Palette& palette) override {
        if (filming) frames.push_back(page);
        shownPalette = palette;
    }

    bool filming = false;
    std::vector<PagePixels> frames;
    Palette shownPalette{};
};

class FilmingPlatform final : public Platform {
public:
    Video& video() override { return filmingVideo; }
    Mixer& mixer() override { return mixer_; }
    MusicPlayer& music() override { return music_; }
    void Pause(int, InputSink&) override {}
    void ShowError(const std::string&, const std::string&) override {}
    void ShowNotice(const std::string&, NoticeLength) override {}
    void SetNoticeFont(const Font&) override {}

    FilmingVideo filmingVideo;

private:
    HeadlessMixer mixer_;
    HeadlessMusic music_;
};

struct Film {
    std::vector<PagePixels> frames;
    Palette palette;
};

enum class Scene { Intro, Title, Play };

// Frames of one screen, well after its start. In play a key every few ticks
// moves, turns or drops the piece.
Film Filmed(Scene scene) {
    FilmingPlatform platform;
    Game game(platform, EmbeddedImageLibrary(), true, "/nonexistent");
    game.TinselScreenInitialize(7);
    const auto run = [&game](int ticks, bool playing) {
        constexpr uint16_t Keys[] = {VkDown, VkLeft, VkUp, VkDown, VkRight, VkDown};
        for (int t = 0; t < ticks; ++t) {
            if (playing && t % 5 == 0) game.FormKeyDown(Keys[t / 5 % 6]);
            game.StepTimer();
        }
    };
    run(100, false);
    if (scene != Scene::Intro) {
        game.FormKeyDown(VkSpace);
        run(100, false);
    }
    if (scene == Scene::Play) {
        game.FormKeyDown(VkEnter);
        run(100, true);
    }
    platform.filmingVideo.filming = true;
    run(FramesFilmed, scene == Scene::Play);
    return {std::move(platform.filmingVideo.frames), platform.filmingVideo.shownPalette};
}

const Film& FilmOf(Scene scene) {
    static const Film films[] = {Filmed(Scene::Intro), Filmed(Scene::Title), Filmed(Scene::Play)};
    return films[static_cast<int>(scene)];
}

// The film forwards, then backwards, and so on: each step one real frame's change.
class FilmPlayer {
public:
    explicit FilmPlayer(const Film& film) : film_(film) {}
    const PagePixels& Next() {
        const int last = static_cast<int>(film_.frames.size()) - 1;
        if (at_ + step_ < 0 || at_ + step_ > last) step_ = -step_;
        at_ += step_;
        return film_.frames[at_];
    }

private:
    const Film& film_;
    int at_ = 0, step_ = 1;
};

// Between two frames, 33 ms apart, the game's drawing, its audio, the X
// server and other programs run. Reading more than the last cache holds after
// each frame leaves none of the present's memory cached: the conversion then
// costs what a profile of the game finds, about 190 us a frame of play before
// only changed spans were converted.
void LeaveCachesCold(benchmark::State& state) {
    constexpr size_t OtherWork = 48 << 20;
    static const std::vector<uint8_t> other(OtherWork, 1);
    state.PauseTiming();
    unsigned sum = 0;
    for (size_t i = 0; i < other.size(); i += 64) sum += other[i];
    benchmark::DoNotOptimize(sum);
    state.ResumeTiming();
}

void BM_ConvertPage(benchmark::State& state) {
    const Film& film = FilmOf(Scene::Play);
    const ColourTable colours = ArgbColours(film.palette);
    std::vector<uint32_t> texture(ScreenWidth * ScreenHeight);
    for (auto _ : state) {
        ConvertRect(film.frames[0], colours, WholePage, {texture.data(), ScreenWidth * 4});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertPage)->Unit(benchmark::kMicrosecond);

// What the present does before SDL on the software renderer: finds the
// changes and converts them straight into the window's pixels, at the scale
// of a window of 640 x 480 or, on most desktops, twice that.
void BM_ConvertChanges(benchmark::State& state, Scene scene, int scale) {
    const Film& film = FilmOf(scene);
    const ColourTable colours = ArgbColours(film.palette);
    std::vector<uint32_t> window(static_cast<size_t>(ScreenWidth * ScreenHeight) * scale * scale);
    PagePixels shown = film.frames[0];
    FilmPlayer player(film);
    int64_t spans = 0, area = 0, rects = 0;
    PageChanges changes;
    for (auto _ : state) {
        ConvertChanges(player.Next(), shown, colours,
                       {window.data(), ScreenWidth * scale * 4, scale}, changes);
        for (int i = 0; i < changes.count; ++i)
            area += changes.rects[i].width * changes.rects[i].height;
        spans += changes.spans;
        rects += changes.count;
        benchmark::ClobberMemory();
        LeaveCachesCold(state);
    }
    const int64_t frames = std::max<int64_t>(state.iterations(), 1);
    state.SetLabel(std::to_string(spans / frames) + " spans a frame; " +
                   std::to_string(100 * area / frames / (ScreenWidth * ScreenHeight)) +
                   "% of the page copied to the window in " + std::to_string(rects / frames) +
                   " rectangles");
}
BENCHMARK_CAPTURE(BM_ConvertChanges, intro, Scene::Intro, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConvertChanges, title, Scene::Title, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConvertChanges, play, Scene::Play, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConvertChanges, intro_x2, Scene::Intro, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConvertChanges, title_x2, Scene::Title, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConvertChanges, play_x2, Scene::Play, 2)->Unit(benchmark::kMicrosecond);

// SDL's offscreen driver draws into memory as the software renderer does into
// an X window's pixels; only sending them to the server is left out.
struct OffscreenSdl {
    OffscreenSdl() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
        SDL_setenv("TINSEL_WINDOWED", "1", 1);
        ready = SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    ~OffscreenSdl() { SDL_Quit(); }
    bool ready = false;
};

void BM_Present(benchmark::State& state, Scene scene) {
    const Film& film = FilmOf(scene);
    OffscreenSdl sdl;
    if (!sdl.ready) return state.SkipWithError(SDL_GetError());
    SdlVideo video(false, Scaling::Sharp);
    FilmPlayer player(film);
    video.Present(film.frames[0], film.palette);
    for (auto _ : state) {
        video.Present(player.Next(), film.palette);
        LeaveCachesCold(state);
    }
}
BENCHMARK_CAPTURE(BM_Present, intro, Scene::Intro)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, title, Scene::Title)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Present, play, Scene::Play)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tinsel
