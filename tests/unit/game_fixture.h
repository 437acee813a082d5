// A game on the headless platform, with the real pictures and a working folder
// of its own, set up through the test interface.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/test_access.h"
#include "platform/headless.h"

namespace tinsel {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game and runs its start-up sequence.
    void Start(bool nosound = false);

    // Runs ticks until the state is `state` or `limit` ticks have passed;
    // returns the ticks run.
    int TickUntil(int32_t state, int limit = 10000);

    // What the headless mixer and music player were asked since the last call.
    std::vector<int> TakeSamples();
    std::vector<std::string> TakeSongs();

    // A game in gsDropping on an empty field, as a key on the title starts it.
    void StartPlaying();

    std::filesystem::path workingDir;
    HeadlessPlatform platform;
    std::unique_ptr<Game> game;
};

}  // namespace tinsel
