#include "simulation.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "app/game.h"
#include "app/game_replay.h"
#include "app/run.h"
#include "frame_png.h"
#include "platform/files/data_files.h"
#include "platform/headless.h"
#include "render/image_library.h"
#include "trace.h"

namespace tinsel::sim {

namespace {

constexpr int ExitStartUpFailed = 1;  // as the game's own

// Song number of a song file "data/006.t98"; -1 for a name of no song.
int SongNumber(const std::string& fileName) {
    const std::string name = std::filesystem::path(fileName).filename().string();
    for (int song = 0; song < SongCount; ++song)
        if (name == SongFile(Song{song})) return song;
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

// The run goes through the game's own loop; each of its pauses writes the line
// of the tick just run, then hands over the script's events of the next.
class Simulation {
public:
    Simulation(const Options& options, const std::vector<Event>& events, std::FILE* trace,
               const Replay* replay)
        : options_(options),
          events_(replay != nullptr ? ReplayEvents(*replay) : events),
          replay_(replay),
          lastTick_(replay != nullptr ? replay->startTick - 1 + replay->ticks : options.ticks),
          recorder_(platform_, trace),
          nextFrame_(options.frameTicks.begin()) {}

    RunResult Run() {
        try {
            game_ = std::make_unique<Game>(platform_, EmbeddedImageLibrary(), options_.nosound,
                                           options_.dataDir);
            game_->TinselScreenInitialize(options_.seed);
            if (replay_ != nullptr) {
                StartReplay(*game_, *replay_, true);
                tick_ = replay_->startTick - 1;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tinsel-sim: start-up failed: %s\n", error.what());
            RunResult failed;
            failed.exitCode = ExitStartUpFailed;
            return failed;
        }
        platform_.pauseScript = [this](InputSink&) { BetweenTicks(); };
        const auto start = std::chrono::steady_clock::now();
        const int exitCode = RunGame(platform_, *game_);
        // A tick that ended the game has its line too; one that failed has none.
        if (exitCode == 0 && lineOwed_) FinishTick();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RunResult result;
        result.exitCode = exitCode;
        result.ticksRun = ticksRun_;
        result.seconds = seconds;
        result.score = game_->Field.Score;
        result.level = game_->Field.Level;
        const ReplayRecorder& again = game_->Recording;
        if (again.HasFinished()) {
            const Replay last = again.Finished(ReplayVersion());
            result.lastReplay = ReplayText(last);
            result.endedAsRecorded =
                replay_ != nullptr && last.end == replay_->end && last.ticks == replay_->ticks;
        }
        return result;
    }

private:
    void BetweenTicks() {
        Game& game = *game_;
        if (lineOwed_) FinishTick();
        // The script's end closes the window, as a player would.
        if (tick_ == lastTick_) {
            game.FormClose();
            return;
        }
        ++tick_;
        for (; nextEvent_ < events_.size() && events_[nextEvent_].tick == tick_; ++nextEvent_) {
            Handle(game, events_[nextEvent_]);
            if (game.Ended()) {
                recorder_.Line(game, tick_);
                return;
            }
        }
        lineOwed_ = true;
    }

    void FinishTick() {
        const Game& game = *game_;
        lineOwed_ = false;
        ticksRun_ = tick_;
        recorder_.Line(game, tick_);
        if (nextFrame_ != options_.frameTicks.end() && *nextFrame_ == tick_) {
            WriteFramePng(options_.outDir / FrameFileName(tick_), game.Render.FrontSurface->pixels,
                          game.Render.ScreenPalette);
            ++nextFrame_;
        }
    }

    // A replay's events in the script's form, at the ticks of its own run.
    static std::vector<Event> ReplayEvents(const Replay& replay) {
        std::vector<Event> events;
        for (const ReplayEvent& event : replay.events) {
            events.push_back(
                {replay.startTick - 1 + event.tick,
                 event.kind == ReplayEventKind::Down ? EventKind::Down : EventKind::Press,
                 event.code});
        }
        return events;
    }

    const Options& options_;
    const std::vector<Event> events_;
    const Replay* replay_;
    int64_t lastTick_;
    HeadlessPlatform platform_;
    Recorder recorder_;
    std::unique_ptr<Game> game_;
    int64_t tick_ = 0;  // the last tick begun
    int64_t ticksRun_ = 0;
    bool lineOwed_ = false;  // tick_ has begun and its line is not written
    size_t nextEvent_ = 0;
    std::vector<int64_t>::const_iterator nextFrame_;
};

}  // namespace

RunResult Simulate(const Options& options, const std::vector<Event>& events, std::FILE* trace,
                   const Replay* replay) {
    return Simulation(options, events, trace, replay).Run();
}

}  // namespace tinsel::sim
