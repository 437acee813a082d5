#include "soak.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "app/game.h"
#include "app/run.h"
#include "app/test_access.h"
#include "invariants.h"
#include "memory.h"
#include "platform/files/data_files.h"
#include "platform/headless.h"
#include "player.h"
#include "render/image_library.h"

namespace tinsel::soak {

namespace {

// A working folder of the run's own, so that the names the player types never
// reach a real scores file; it holds copies of the samples so that sound plays.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& samplesDir)
        : path_(std::filesystem::temp_directory_path() /
                ("tinsel-soak-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "data");
        for (int k = 0; k < SampleCount; ++k) {
            const std::string name = SampleFile(Sample{k});
            std::filesystem::copy_file(samplesDir / name, path_ / "data" / name);
        }
    }
    ~WorkingFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string AtTick(int64_t tick, const std::string& what) {
    return "tick " + std::to_string(tick) + ": " + what;
}

// The run goes through the game's own loop; each of its pauses checks the
// tick just run, then has the player press the keys of the next.
class Run {
public:
    Run(const SoakOptions& options, const std::filesystem::path& workingDir)
        : options_(options),
          warmUpTicks_(options.ticks / 10),
          player_(options.seed),
          game_(platform_, EmbeddedImageLibrary(), false, workingDir) {}

    SoakResult Go() {
        game_.TinselScreenInitialize(options_.seed);
        platform_.pauseScript = [this](InputSink&) { BetweenTicks(); };
        const auto start = std::chrono::steady_clock::now();
        firstTenth_ = lastTenth_ = std::clock();
        if (RunGame(platform_, game_) != 0) {
            result_.failure = AtTick(tick_, "the tick failed: " + platform_.errors.back());
        } else if (tickOwed_) {
            FinishTick();  // the game ended inside it
        }
        if (warmUpTicks_ > 0 && result_.ticksRun == options_.ticks)
            result_.lastTenthMicrosecondsPerTick = MicrosecondsPerTick(lastTenth_);
        result_.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result_.residentAtEndKiB = ResidentKiB();
        CheckMemory();
        return result_;
    }

private:
    void BetweenTicks() {
        if (tickOwed_) FinishTick();
        // The run's last tick, or its first failure, closes the window.
        if (tick_ == options_.ticks || result_.failure) {
            game_.FormClose();
            return;
        }
        ++tick_;
        player_.Act(game_);
        starting_ = game_.GameState == gsGameStart;
        tickOwed_ = true;
    }

    void FinishTick() {
        tickOwed_ = false;
        if (starting_) {
            ++result_.gamesPlayed;
            const int32_t level = player_.StartingLevel();
            ReachLevel(game_, level);
            fromFirstLevel_ = level == 1;
        }
        // Nobody reads what the audio recorded; keeping it would look like a leak.
        platform_.headlessMixer.ClearPlayed();
        platform_.headlessMusic.ClearOpened();
        result_.ticksRun = tick_;
        result_.highestLevel = std::max(result_.highestLevel, game_.Field.Level);
        if (fromFirstLevel_) {
            result_.highestLevelFromFirst =
                std::max(result_.highestLevelFromFirst, game_.Field.Level);
        }
        if (game_.Ended()) result_.failure = AtTick(tick_, "the game ended");
        if (auto broken = BrokenInvariant(game_)) {
            result_.failure = AtTick(tick_, *broken + "\n" + GameText(game_));
        }
        if (tick_ == warmUpTicks_) {
            result_.firstTenthMicrosecondsPerTick = MicrosecondsPerTick(firstTenth_);
            result_.residentAfterWarmUpKiB = ResidentKiB();
        }
        if (tick_ == options_.ticks - warmUpTicks_) lastTenth_ = std::clock();
    }

    // Processor time, which other work on the machine does not stretch.
    double MicrosecondsPerTick(std::clock_t from) const {
        return 1e6 * static_cast<double>(std::clock() - from) / CLOCKS_PER_SEC /
               static_cast<double>(warmUpTicks_);
    }

    void CheckMemory() {
        if (result_.failure || result_.residentAfterWarmUpKiB == 0) return;
        const int64_t growth = result_.residentAtEndKiB - result_.residentAfterWarmUpKiB;
        if (growth > options_.maxGrowthKiB) {
            result_.failure =
                "resident memory grew by " + std::to_string(growth) + " KiB after the warm-up";
        }
    }

    const SoakOptions& options_;
    const int64_t warmUpTicks_;
    HeadlessPlatform platform_;
    RandomPlayer player_;
    Game game_;
    SoakResult result_;
    bool fromFirstLevel_ = true;
    int64_t tick_ = 0;       // the last tick begun
    bool tickOwed_ = false;  // tick_ has begun and is not checked yet
    bool starting_ = false;  // tick_ starts a game
    std::clock_t firstTenth_ = 0, lastTenth_ = 0;
};

}  // namespace

SoakResult Soak(const SoakOptions& options) {
    const WorkingFolder folder(options.samplesDir);
    return std::make_unique<Run>(options, folder.path())->Go();
}

}  // namespace tinsel::soak
