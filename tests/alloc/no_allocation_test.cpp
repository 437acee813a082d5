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
#include "app/test_access.h"
#include "platform/base/diagnostics.h"
#include "platform/headless.h"
#include "platform/input/virtual_keys.h"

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

class NoAllocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No data folder: the samples are said to be missing, and play on silent.
        SaidBy([&] {
            game =
                std::make_unique<Game>(platform, EmbeddedImageLibrary(), false,
                                       std::filesystem::temp_directory_path() / "tinsel-no-folder");
            game->TinselScreenInitialize(3);
        });
        // Room in the headless mixer's record for what any tick plays.
        for (int k = 0; k < 16; ++k) platform.mixer().PlayWave(nullptr, 0);
        platform.headlessMixer.ClearPlayed();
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
            platform.headlessMixer.ClearPlayed();
            if (game->GameState == before && allocations > 0) allocatedIn[before] += allocations;
        }
    }

    // A key in play, counted too: its recording for the replay must not allocate.
    void PlayKey(uint16_t key) {
        allocations = 0;
        counting = true;
        game->FormKeyDown(key);
        counting = false;
        keysAllocated += allocations;
        ++keysSent;
    }

    HeadlessPlatform platform;
    std::unique_ptr<Game> game;
    std::map<int32_t, long> allocatedIn;  // by state
    long keysAllocated = 0;
    size_t keysSent = 0;
};

TEST_F(NoAllocationTest, NoScreenAllocatesInItsTicks) {
    Ticks(600);  // the intro
    game->FormKeyDown('A');
    Ticks(1100);  // a whole title cycle: greeting, roll, credits, contact
    game->FormKeyDown('A');
    // A game to its end, pushed down fast: drops, falls, removals, the curtain.
    for (int k = 0; k < 5000 && game->GameState != gsNameEntry; ++k) {
        if (k % 2 == 0 && game->GameState == gsDropping) PlayKey(VkDown);
        if (k % 17 == 0 && game->GameState == gsDropping) PlayKey(k % 34 ? VkLeft : VkUp);
        Ticks(1);
    }
    ASSERT_EQ(game->GameState, gsNameEntry);
    // The game was recorded, every key of it.
    ASSERT_TRUE(game->Recording.HasFinished());
    EXPECT_EQ(game->Recording.Finished("").events.size(), keysSent);
    EXPECT_EQ(keysAllocated, 0);
    for (const char key : std::string("rudolph")) game->FormKeyPress(static_cast<uint8_t>(key));
    Ticks(300);
    EnterState(*game, gsGameOverScreen);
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
