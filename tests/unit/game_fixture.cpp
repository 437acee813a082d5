/*
 * Gives each test a temporary folder named after its process id and test name, holding copies of
 * the built samples, and a game constructed to work in it. SetUp has to run before Start, which
 * hands that folder to the game.
 */
#include "game_fixture.h"
#include "platform/input/virtual_keys.h"

#include <unistd.h>

#include "platform/files/data_files.h"

namespace tinsel {

void GameTest::SetUp() {
    workingDir = std::filesystem::temp_directory_path() /
                 ("tinsel-test-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, and copy_file refuses by default to overwrite, so leftovers under
    // the same name would make the copying below throw.
    std::filesystem::remove_all(workingDir);
    std::filesystem::create_directories(workingDir / "data");
    // The samples the build made, so that start-up loads them as it would.
    for (int k = 0; k < SampleCount; ++k) {
        const std::string name = SampleFile(Sample{k});
        std::filesystem::copy_file(std::filesystem::path(TINSEL_DATA_DIR) / name,
                                   workingDir / "data" / name);
    }
}

void GameTest::TearDown() { std::filesystem::remove_all(workingDir); }

void GameTest::Start(bool nosound) {
    game = std::make_unique<Game>(platform, EmbeddedImageLibrary(), nosound, workingDir);
    game->TinselScreenInitialize(1);
}

std::vector<std::string> GameTest::TakeSongs() {
    std::vector<std::string> songs;
    for (const std::string& file : platform.headlessMusic.Opened()) {
        songs.push_back(std::filesystem::path(file).filename().string());
    }
    // Without this the next call would return the same songs again.
    platform.headlessMusic.ClearOpened();
    return songs;
}

void GameTest::StartPlaying() {
    Start();
    EnterState(*game, gsTitle);
    game->FormKeyDown('A');
    game->StepTimer();
    // Both results are dropped, so that a test's first take holds nothing from the way into play.
    TakeSamples();
    TakeSongs();
}

}  // namespace tinsel
