// A game on the headless platform, with the real pictures and a working folder
// of its own, set up through the test interface.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "headless_game.h"

namespace tinsel {

class GameTest : public HeadlessGameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game and runs its start-up sequence, with the samples the
    // build made in the working folder.
    void Start(bool nosound = false);

    // The song files the music player opened since the last call.
    std::vector<std::string> TakeSongs();

    // A game in gsDropping on an empty field, as a key on the title starts it.
    void StartPlaying();

    std::filesystem::path workingDir;
};

}  // namespace tinsel
