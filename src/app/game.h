// The game object: the whole run's state and the operations that move it on.
// Each subsystem's state is a plain value of its folder (Field, Render,
// Screens, Audio, Scores) with its operations as free functions there; the
// members here are those that act on what a subsystem says (set GameState,
// play a sound), in app/game_*.cpp, and the handlers. It reaches the machine
// only through Platform.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "app/game_state.h"
#include "audio/audio.h"
#include "game/playfield.h"
#include "game/random.h"
#include "game/rules.h"
#include "platform/platform.h"
#include "render/image_library.h"
#include "render/render_state.h"
#include "replay/recorder.h"
#include "scores/hiscore_table.h"
#include "screens/screens.h"

namespace tinsel {

class Game final : public InputSink {
public:
    // Builds the game from the embedded pictures. `workingDir` holds data/.
    Game(Platform& platform, std::span<const uint8_t> imageLibrary, bool nosound,
         const std::filesystem::path& workingDir = ".");
    // The same from pictures already decoded, or made as a test's blank ones.
    Game(Platform& platform, ImageLibrary pictures, bool nosound,
         const std::filesystem::path& workingDir = ".");

    // The start-up sequence, once the display is ready. `seed` is the calendar
    // time in seconds in the game, the --seed of the simulator.
    void TinselScreenInitialize(uint32_t seed);
    // One tick. Errors escape to the caller, which ends the program.
    void StepTimer();

    // Input handlers: an error stops the handler, is reported, and play goes on.
    void FormKeyDown(uint16_t key) override;
    void FormKeyPress(uint8_t key) override;
    void FormClose() override;
    bool Ended() const override { return Terminated; }
    InputScreen Screen() const override;
    std::string_view NameTyped() const override { return Scores.NameBuffer; }
    SoundSwitches Switches() const override;

    // ---- Application shell (app/) ----
    int32_t GameState = gsIntroStart;
    int32_t DropTicks = 0;
    bool StepEnabled = false;  // the tick timer
    bool Terminated = false;
    Random random;

    // ---- Game rules (game/) ----
    Playfield Field;

    void ResetBlocks();
    void MoveBlocks(int32_t columnStep, int32_t rowStep);
    void FallBlocks();
    void RemoveBlocks();

    // ---- Rendering (render/) ----
    RenderState Render;

    void DrawPlayfield();

    // ---- Attract and message screens (screens/) ----
    ScreenState Screens;

    void GameOver();

    // ---- Audio (audio/) ----
    AudioState Audio;

    // ---- High scores (scores/) ----
    ScoreState Scores;

    void LoadScores();
    void CheckScore();
    void TypeNameCharacter(uint8_t key);
    void SaveScores(const HiScoreEntry& entry);

    // ---- Replays (replay/), around the game ----
    ReplayRecorder Recording;

    // The path of a file of the data folder, e.g. "011.t98".
    std::filesystem::path DataFile(std::string_view name) const;
    // What the game runs on, for the tests' interface (app/test_access.h).
    Platform& Machine() const { return platform_; }

private:
    void KeyDown(uint16_t key);
    void KeyPress(uint8_t key);
    void QuitSequence();
    void NewGame();
    void PlayScreenStep();
    void FinishRemoval();

    Platform& platform_;
    std::filesystem::path dataFolder_;
};

}  // namespace tinsel
