// A game on the headless platform, set up through the test interface, and
// what its mixer was asked to play.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "app/game.h"
#include "app/test_access.h"
#include "platform/files/data_files.h"
#include "platform/headless.h"

namespace tinsel {

// A sample as a failing check names it: its number.
inline void PrintTo(Sample sample, std::ostream* out) {
    *out << "sample " << static_cast<int32_t>(sample);
}

class HeadlessGameTest : public ::testing::Test {
protected:
    // The samples played since the last call.
    std::vector<Sample> TakeSamples() {
        std::vector<Sample> samples;
        for (int k : platform.headlessMixer.Played()) samples.push_back(Sample{k});
        platform.headlessMixer.ClearPlayed();
        return samples;
    }

    HeadlessPlatform platform;
    std::unique_ptr<Game> game;
};

}  // namespace tinsel
