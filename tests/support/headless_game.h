// A game on the headless platform, set up through the test interface, and
// what its mixer was asked to play.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game.h"
#include "app/test_access.h"
#include "platform/headless.h"

namespace tinsel {

class HeadlessGameTest : public ::testing::Test {
protected:
    // The sample numbers played since the last call.
    std::vector<int> TakeSamples() {
        std::vector<int> samples = platform.headlessMixer.Played();
        platform.headlessMixer.ClearPlayed();
        return samples;
    }

    HeadlessPlatform platform;
    std::unique_ptr<Game> game;
};

}  // namespace tinsel
