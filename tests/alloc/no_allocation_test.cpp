// Nothing is allocated per tick: every screen's ticks are run with the heap
// counted. The counting operator new is this binary's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "app/game.h"

namespace {

bool counting = false;
long allocations = 0;

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace tinsel {
namespace {

// A machine that records nothing, so that only the game's own heap is counted.
struct QuietWave final : Wave {};

class QuietMixer final : public Mixer {
public:
    WaveHandle OpenWave(const std::string&) override { return &wave_; }
    void PlayWave(WaveHandle, int) override {}
    void FreeWave(WaveHandle) override {}

private:
    QuietWave wave_;
};

class QuietMusic final : public MusicPlayer {
public:
    void OpenSong(const std::string&) override { mode_ = SongMode::Open; }
    void PlaySong() override { mode_ = SongMode::Playing; }
    void StopSong() override { mode_ = SongMode::Stopped; }
    SongMode Mode() override { return mode_; }

private:
    SongMode mode_ = SongMode::NotReady;
};

class QuietVideo final : public Video {
public:
    void WaitForVerticalBlank() override {}
    void Present(const PagePixels&, const Palette&) override {}
};

class QuietPlatform final : public Platform {
public:
    Video& video() override { return video_; }
    Mixer& mixer() override { return mixer_; }
    MusicPlayer& music() override { return music_; }
    void Pause(int, InputSink&) override {}
    void ShowError(const std::string&, const std::string&) override {}

private:
    QuietVideo video_;
    QuietMixer mixer_;
    QuietMusic music_;
};

class NoAllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Game>(platform, EmbeddedImageLibrary(), false,
                                      std::filesystem::temp_directory_path() / "tinsel-no-folder");
        game->TinselScreenInitialize(3);
    }

    // Runs `ticks` ticks, counting what each one that stays in its state
    // allocates; a tick that changes the state starts a screen and may.
    void Ticks(int ticks) {
        for (int k = 0; k < ticks && !game->Ended(); ++k) {
            const int32_t before = game->GameState;
            allocations = 0;
            counting = true;
            game->StepTimer();
            counting = false;
            if (game->GameState == before && allocations > 0) allocatedIn[before] += allocations;
        }
    }

    QuietPlatform platform;
    std::unique_ptr<Game> game;
    std::map<int32_t, long> allocatedIn;  // by state
};

TEST_F(NoAllocationTest, NoScreenAllocatesInItsTicks) {
    Ticks(600);  // the intro
    game->FormKeyDown(65);
    Ticks(1100);  // a whole title cycle: greeting, roll, credits, contact
    game->FormKeyDown(65);
    // A game to its end, pushed down fast: drops, falls, removals, the curtain.
    for (int k = 0; k < 5000 && game->GameState != gsNameEntry; ++k) {
        if (k % 2 == 0 && game->GameState == gsDropping) game->FormKeyDown(40);
        if (k % 17 == 0 && game->GameState == gsDropping) game->FormKeyDown(k % 34 ? 37 : 38);
        Ticks(1);
    }
    ASSERT_EQ(game->GameState, gsNameEntry);
    for (const char key : std::string("rudolph")) game->FormKeyPress(static_cast<uint8_t>(key));
    Ticks(300);
    game->GameState = gsGameOverScreen;
    Ticks(249);
    EXPECT_TRUE(allocatedIn.empty()) << [&] {
        std::string said = "allocations by state:";
        for (const auto& [state, count] : allocatedIn) {
            said += " " + std::to_string(state) + ": " + std::to_string(count);
        }
        return said;
    }();
}

}  // namespace
}  // namespace tinsel
