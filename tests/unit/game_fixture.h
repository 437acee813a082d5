// A game on the headless platform, with the real pictures, a working folder
// of its own and a playfield that tests draw as text.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "platform/headless.h"

namespace tinsel {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game and runs its start-up sequence.
    void Start(bool nosound = false);

    // Fills the field from text rows, the last one given being the bottom row:
    // '.' is empty, '1'..'8' a block of type 0..7.
    void SetField(std::initializer_list<std::string_view> rows) { SetField(std::vector(rows)); }
    void SetField(const std::vector<std::string_view>& rows);
    // The field as text, top row first, in the form SetField takes.
    std::vector<std::string> Field() const;
    int MarkedCells() const;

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
