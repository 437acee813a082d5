#include "soak.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <memory>

#include "app/game.h"
#include "app/test_access.h"
#include "invariants.h"
#include "memory.h"
#include "platform/data_files.h"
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
            const std::string name = SampleFile(k);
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

class Run {
public:
    Run(const SoakOptions& options, const std::filesystem::path& workingDir)
        : options_(options),
          player_(options.seed),
          game_(platform_, EmbeddedImageLibrary(), false, workingDir) {}

    SoakResult Go() {
        game_.TinselScreenInitialize(options_.seed);
        const int64_t warmUpTicks = options_.ticks / 10;
        const int64_t lastTenthStart = options_.ticks - warmUpTicks;
        // Processor time, which other work on the machine does not stretch.
        const auto microsecondsPerTick = [warmUpTicks](std::clock_t from) {
            return 1e6 * static_cast<double>(std::clock() - from) / CLOCKS_PER_SEC /
                   static_cast<double>(warmUpTicks);
        };
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t firstTenth = std::clock();
        std::clock_t lastTenth = firstTenth;
        for (int64_t tick = 1; tick <= options_.ticks && !result_.failure; ++tick) {
            Tick(tick);
            if (tick == warmUpTicks) {
                result_.firstTenthMicrosecondsPerTick = microsecondsPerTick(firstTenth);
                result_.residentAfterWarmUpKiB = ResidentKiB();
            }
            if (tick == lastTenthStart) lastTenth = std::clock();
        }
        if (warmUpTicks > 0 && result_.ticksRun == options_.ticks)
            result_.lastTenthMicrosecondsPerTick = microsecondsPerTick(lastTenth);
        result_.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result_.residentAtEndKiB = ResidentKiB();
        CheckMemory();
        return result_;
    }

private:
    void Tick(int64_t tick) {
        player_.Act(game_);
        const bool starting = game_.GameState == gsGameStart;
        try {
            if (game_.StepEnabled) game_.StepTimer();
        } catch (const std::exception& error) {
            result_.failure = AtTick(tick, std::string("the tick failed: ") + error.what());
            return;
        }
        if (starting) {
            ++result_.gamesPlayed;
            const int32_t level = player_.StartingLevel();
            ReachLevel(game_, level);
            fromFirstLevel_ = level == 1;
        }
        // Nobody reads what the audio recorded; keeping it would look like a leak.
        platform_.headlessMixer.ClearPlayed();
        platform_.headlessMusic.ClearOpened();
        result_.ticksRun = tick;
        result_.highestLevel = std::max(result_.highestLevel, game_.Level);
        if (fromFirstLevel_) {
            result_.highestLevelFromFirst = std::max(result_.highestLevelFromFirst, game_.Level);
        }
        if (game_.Ended()) result_.failure = AtTick(tick, "the game ended");
        if (auto broken = BrokenInvariant(game_)) {
            result_.failure = AtTick(tick, *broken + "\n" + GameText(game_));
        }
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
    HeadlessPlatform platform_;
    RandomPlayer player_;
    Game game_;
    SoakResult result_;
    bool fromFirstLevel_ = true;
};

}  // namespace

SoakResult Soak(const SoakOptions& options) {
    const WorkingFolder folder(options.samplesDir);
    return std::make_unique<Run>(options, folder.path())->Go();
}

}  // namespace tinsel::soak
