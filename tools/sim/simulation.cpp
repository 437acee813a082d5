#include "simulation.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "app/game.h"
#include "frame_png.h"
#include "platform/data_files.h"
#include "platform/headless.h"
#include "render/image_library.h"
#include "trace.h"

namespace tinsel::sim {

namespace {

// The game's exit code after a quit or a close.
constexpr int ExitEnded = 0;
constexpr int ExitTickError = 1;

// Song number of a song file "data/006.t98"; -1 for a name of no song.
int SongNumber(const std::string& fileName) {
    const std::string name = std::filesystem::path(fileName).filename().string();
    for (int song = 0; song < SongCount; ++song)
        if (name == SongFile(song)) return song;
    return -1;
}

void Handle(Game& game, const Event& event) {
    switch (event.kind) {
        case EventKind::Down: game.FormKeyDown(event.code); break;
        case EventKind::Press: game.FormKeyPress(static_cast<uint8_t>(event.code)); break;
        case EventKind::Close: game.FormClose(); break;
    }
}

// Everything a run keeps beside the game: where the lines go and what the
// audio recorded since the last one.
class Recorder {
public:
    Recorder(HeadlessPlatform& platform, std::FILE* trace) : platform_(platform) {
        if (trace != nullptr) writer_.emplace(trace);
    }

    // The line of a tick; the audio records start again after it.
    void Line(const Game& game, int64_t tick) {
        HeadlessMixer& mixer = platform_.headlessMixer;
        HeadlessMusic& music = platform_.headlessMusic;
        if (writer_) {
            songs_.clear();
            for (const std::string& name : music.Opened()) songs_.push_back(SongNumber(name));
            writer_->Write(game, {tick, game.Ended(), mixer.Played(), songs_});
        }
        mixer.ClearPlayed();
        music.ClearOpened();
    }

private:
    HeadlessPlatform& platform_;
    std::optional<TraceWriter> writer_;
    std::vector<int> songs_;
};

class Simulation {
public:
    Simulation(const Options& options, const std::vector<Event>& events, std::FILE* trace)
        : options_(options), events_(events), recorder_(platform_, trace) {}

    RunResult Run() {
        try {
            game_ = std::make_unique<Game>(platform_, EmbeddedImageLibrary(), options_.nosound,
                                           options_.dataDir);
            game_->TinselScreenInitialize(options_.seed);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tinsel-sim: start-up failed: %s\n", error.what());
            return {ExitTickError, 0, 0};
        }
        const auto start = std::chrono::steady_clock::now();
        RunResult result = Ticks();
        result.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return result;
    }

private:
    RunResult Ticks() {
        Game& game = *game_;
        size_t nextEvent = 0;
        auto nextFrame = options_.frameTicks.begin();
        for (int64_t tick = 1; tick <= options_.ticks; ++tick) {
            for (; nextEvent < events_.size() && events_[nextEvent].tick == tick; ++nextEvent) {
                Handle(game, events_[nextEvent]);
                if (game.Ended()) {
                    recorder_.Line(game, tick);
                    return {ExitEnded, tick - 1, 0};
                }
            }
            if (game.StepEnabled) {
                try {
                    game.StepTimer();
                } catch (const std::exception& error) {
                    platform_.ShowError("Application Error", error.what());
                    return {ExitTickError, tick - 1, 0};
                }
            }
            recorder_.Line(game, tick);
            if (nextFrame != options_.frameTicks.end() && *nextFrame == tick) {
                WriteFramePng(options_.outDir / FrameFileName(tick),
                              game.Render.FrontSurface->pixels, game.Render.ScreenPalette);
                ++nextFrame;
            }
            if (game.Ended()) return {ExitEnded, tick, 0};
        }
        return {0, options_.ticks, 0};
    }

    const Options& options_;
    const std::vector<Event>& events_;
    HeadlessPlatform platform_;
    Recorder recorder_;
    std::unique_ptr<Game> game_;
};

}  // namespace

RunResult Simulate(const Options& options, const std::vector<Event>& events, std::FILE* trace) {
    return Simulation(options, events, trace).Run();
}

}  // namespace tinsel::sim
