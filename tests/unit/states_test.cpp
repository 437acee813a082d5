// The tick's order of tests, the chains inside one tick, and key routing.
#include "game_fixture.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {
namespace {

using ::testing::ElementsAre;

class StatesTest : public GameTest {};

// A start state and the state after it run within a single tick, so one StepTimer takes
// gsIntroStart to gsIntro with the first frame already counted. A key press changes GameState at
// once, but the new screen and its song come with the next tick. TakeSongs empties the list as it
// reads it, which is why each check names one song only.
TEST_F(StatesTest, AttractRoadFromIntroToAGame) {
    Start();
    EXPECT_EQ(game->GameState, gsIntroStart);
    EXPECT_TRUE(game->StepEnabled);
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsIntro);
    EXPECT_EQ(game->Screens.IntroScroll, 1);  // the first intro frame ran in the same tick
    EXPECT_THAT(TakeSongs(), ElementsAre("006.t98"));

    game->FormKeyDown(VkSpace);
    EXPECT_EQ(game->GameState, gsTitleStart);
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsTitle);
    EXPECT_EQ(game->Screens.TitleTicks, 1);
    EXPECT_THAT(TakeSongs(), ElementsAre("007.t98"));

    game->FormKeyDown(VkShift);  // a modifier counts as any key
    game->FormKeyDown('A');      // the second key before the tick does nothing more
    EXPECT_EQ(game->GameState, gsGameStart);
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsDropping);
    EXPECT_THAT(TakeSongs(), ElementsAre("010.t98"));
}

// One press of Escape reaches the game as two events, a key-down and then a character, and on the
// title only the character quits.
TEST_F(StatesTest, EscapeQuitsOnlyFromTheTitle) {
    Start();
    game->StepTimer();
    EnterState(*game, gsTitle);
    // Any other key-down starts a game here, so Escape's must be passed over. If it counted, the
    // state would be gsGameStart before the character arrived.
    game->FormKeyDown(VkEscape);
    EXPECT_EQ(game->GameState, gsTitle);
    game->FormKeyPress(CharEscape);
    EXPECT_TRUE(game->Ended());
    EXPECT_FALSE(game->StepEnabled);
    EXPECT_EQ(platform.headlessVideo.lastPalette, Palette{});  // faded to black
    EXPECT_EQ(platform.headlessMusic.Mode(), SongMode::Stopped);
}

// What each present showed through, and how many blanks were waited for before it.
class PaletteRecorder final : public Video {
public:
    void WaitForVerticalBlank() override { ++blanks; }
    void Present(const PagePixels&, const Palette& palette) override {
        shown.push_back({palette, blanks});
    }
    struct Shown {
        Palette palette;
        long blanksBefore;
    };
    std::vector<Shown> shown;
    long blanks = 0;
};

// Start-up fades out in 2 steps and in over 101, the quit out over 51: step k
// of n shows every entry of the library's palette at k / n, rounded down,
// each after a blank of its own.
TEST_F(StatesTest, FadesStepThroughThePaletteAtKOverN) {
    PaletteRecorder video;
    HeadlessPlatform recorded(video);
    Game faded(recorded, EmbeddedImageLibrary(), /*nosound=*/true, workingDir);
    faded.TinselScreenInitialize(1);
    EnterState(faded, gsTitle);
    const size_t startUp = video.shown.size();
    faded.FormKeyPress(CharEscape);
    ASSERT_TRUE(faded.Ended());

    struct Step {
        int32_t k, n;
    };
    std::vector<Step> steps = {{1, 1}, {0, 1}};
    for (int32_t k = 0; k <= 100; ++k) steps.push_back({k, 100});
    ASSERT_EQ(startUp, steps.size());
    for (int32_t k = 50; k >= 0; --k) steps.push_back({k, 50});
    ASSERT_EQ(video.shown.size(), steps.size());
    const Palette& library = faded.Render.LibraryPalette;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto [k, n] = steps[i];
        EXPECT_EQ(video.shown[i].blanksBefore, static_cast<long>(i) + 1) << "step " << i;
        for (size_t entry = 0; entry < library.size(); ++entry) {
            const Rgb want = {static_cast<uint8_t>(library[entry].r * k / n),
                              static_cast<uint8_t>(library[entry].g * k / n),
                              static_cast<uint8_t>(library[entry].b * k / n)};
            ASSERT_EQ(video.shown[i].palette[entry], want) << "step " << i << " entry " << entry;
        }
    }
    EXPECT_NE(library, Palette{});
}

TEST_F(StatesTest, EscapeElsewhereReturnsToTheTitle) {
    const int32_t states[] = {gsIntro,         gsGameOverScreen, gsNameEntry, gsDropping,
                              gsMatching,      gsFalling,        gsCurtain,   gsRemoving,
                              gsGameOverStart, gsScoreCheck};
    // One start serves the whole list, because each pass must leave the game running for the next.
    Start();
    for (int32_t state : states) {
        EnterState(*game, state);
        game->FormKeyDown(VkEscape);
        // The character follows the key-down with no tick between, so it must not end the game
        // even where the key-down has already changed the state.
        game->FormKeyPress(CharEscape);
        EXPECT_EQ(game->GameState, gsTitleStart) << state;
        EXPECT_FALSE(game->Ended()) << state;
    }
}

TEST_F(StatesTest, ArrowsActOnlyWhileDropping) {
    StartPlaying();
    // This is a copy taken before the first key, so each state is compared with the same starting
    // place.
    const Piece piece = game->Field.Blocks;
    for (int32_t state : {gsFalling, gsMatching, gsRemoving, gsCurtain}) {
        EnterState(*game, state);
        for (uint16_t key : {VkLeft, VkUp, VkRight, VkDown}) game->FormKeyDown(key);
        EXPECT_EQ(game->Field.Blocks.Column, piece.Column) << state;
        EXPECT_EQ(game->Field.Blocks.Row, piece.Row) << state;
        EXPECT_EQ(game->Field.Score, 0) << state;
    }
    // One look after the loop covers all sixteen presses, four keys in each of four states.
    EXPECT_TRUE(TakeSamples().empty());
}

// What the platform's key filter sees of each state: held keys repeat in play
// and type on in the name entry only.
// The screen each state is to the keys, and whether "m" and "s" switch there
// (the options offer the switches where they do).
TEST_F(StatesTest, EachStateIsAScreenForTheKeys) {
    Start();
    using S = InputScreen;
    const struct {
        int32_t state;
        InputScreen screen;
        bool switches;
    } cases[] = {
        {gsIntroStart, S::Menu, false},     {gsIntro, S::Menu, false},
        {gsTitleStart, S::Menu, false},     {gsTitle, S::Title, false},
        {gsGameStart, S::Menu, false},      {gsGameOverStart, S::Menu, false},
        {gsScoreCheck, S::Menu, false},     {gsGameOverScreen, S::Menu, false},
        {gsNameEntry, S::NameEntry, false}, {gsDropping, S::Play, true},
        {gsMatching, S::Play, true},        {gsFalling, S::Play, true},
        {gsRemoving, S::Play, true},        {gsCurtain, S::Play, true},
    };
    for (const auto& c : cases) {
        EnterState(*game, c.state);
        EXPECT_EQ(game->Screen(), c.screen) << "state " << c.state;
        EXPECT_EQ(game->Switches().switchable, c.switches) << "state " << c.state;
    }
}

TEST_F(StatesTest, MusicAndSoundSwitchesDuringPlay) {
    StartPlaying();
    game->FormKeyPress('s');
    EXPECT_EQ(game->Audio.SoundOn, 0);
    // The piece is dropping, so this key would normally be heard. The list must stay empty after
    // the sound is back on too, which shows that the sample was discarded and not held over.
    game->FormKeyDown(VkDown);
    EXPECT_TRUE(TakeSamples().empty());  // nothing played, nothing queued
    game->FormKeyPress('s');
    EXPECT_EQ(game->Audio.SoundOn, 1);
    EXPECT_TRUE(TakeSamples().empty());

    game->FormKeyPress('M');
    EXPECT_EQ(game->Audio.MusicOn, 1);
    game->FormKeyPress('m');
    EXPECT_EQ(game->Audio.MusicOn, 0);
    EXPECT_EQ(platform.headlessMusic.Mode(), SongMode::Stopped);
    game->FormKeyPress('m');
    game->StepTimer();  // the next loop restarts the game song from its start
    EXPECT_EQ(platform.headlessMusic.Mode(), SongMode::Playing);
    // Resuming is not recorded as a new song, so the list stays empty although the mode is Playing
    // again.
    EXPECT_TRUE(TakeSongs().empty());
    // Each switch says so over the picture; 'M' switched nothing and says nothing.
    EXPECT_EQ(platform.notices,
              (std::vector<std::string>{"sound off", "sound on", "music off", "music on"}));
}

TEST_F(StatesTest, MusicOffDuringAGameStaysOffAfterwards) {
    StartPlaying();
    game->FormKeyPress('m');
    game->FormKeyPress(CharEscape);
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsTitle);
    // The title still notes the song it wants, 1, but with the music off nothing is started and
    // PlayingSong keeps the game's number, 4.
    EXPECT_EQ(game->Audio.WantedSong, 1);
    EXPECT_EQ(game->Audio.PlayingSong, 4);
    EXPECT_TRUE(TakeSongs().empty());
    game->FormKeyPress('m');  // not a play screen: does nothing
    EXPECT_EQ(game->Audio.MusicOn, 0);
}

TEST_F(StatesTest, NosoundOpensNothingAndIgnoresTheSwitches) {
    Start(true);
    EXPECT_EQ(game->Audio.AudioAvailable, 0);
    game->StepTimer();
    // Two keys, each followed by a tick, lead from the intro through the title into play, where
    // the switches would otherwise act.
    game->FormKeyDown('A');
    game->StepTimer();
    game->FormKeyDown('A');
    game->StepTimer();
    game->FormKeyPress('m');
    game->FormKeyPress('s');
    game->FormKeyDown(VkDown);
    EXPECT_EQ(game->Audio.MusicOn, 0);
    EXPECT_EQ(game->Audio.SoundOn, 0);
    EXPECT_TRUE(platform.notices.empty());
    // The states go on asking for songs without audio, so the wanted number still follows the
    // game.
    EXPECT_EQ(game->Audio.WantedSong, 4);
    EXPECT_TRUE(TakeSongs().empty());
    EXPECT_TRUE(TakeSamples().empty());
}

TEST_F(StatesTest, BlockedSpawnRaisesTheCurtainForFiftyFourFrames) {
    StartPlaying();
    // A score above zero is needed for the road to end in the name entry at rank 0.
    SetScore(*game, 100);
    // A column up to the top in types no shape matches.
    LoadField(*game,
              {"....1.....", "....2.....", "....1.....", "....2.....", "....1.....", "....2.....",
               "....1.....", "....2.....", "....1.....", "....2.....", "....1.....", "....2.....",
               "....1.....", "....2.....", "....1.....", "....2.....", "....11....", "....21...."});
    EnterState(*game, gsMatching);
    // The full column holds nothing to remove, so the call goes straight on to the next piece,
    // which finds its place taken.
    game->RemoveBlocks();
    EXPECT_EQ(game->GameState, gsGameOverStart);

    game->StepTimer();
    EXPECT_EQ(game->GameState, gsCurtain);
    EXPECT_EQ(game->Render.CurtainOffset, 8);
    // The tick above already moved the curtain to 8, so it counts as the first frame. Fifty-four
    // steps of 8 give 432, the full height of the playfield.
    const int frames = 1 + TickUntil(*game, gsScoreCheck);
    EXPECT_EQ(frames, 54);
    EXPECT_EQ(game->Render.CurtainOffset, 432);
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsNameEntry);
    EXPECT_EQ(game->Scores.HiScoreRank, 0);
}

TEST_F(StatesTest, EscapeDuringTheCurtainSkipsTheScoreCheck) {
    StartPlaying();
    SetScore(*game, 100);
    // The 7 is a marker. A score of 100 would be ranked 0, as in the test before, so a 7 that
    // survives proves that the check never ran.
    SetHiScoreRank(*game, 7);
    EnterState(*game, gsGameOverStart);
    game->StepTimer();
    game->FormKeyPress(CharEscape);
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsTitle);
    EXPECT_EQ(game->Scores.HiScoreRank, 7);
    EXPECT_THAT(TakeSongs(), ElementsAre("007.t98"));
}

TEST_F(StatesTest, HeldKeyLeavesTheIntroThenStartsAGame) {
    Start();
    game->StepTimer();
    game->FormKeyDown('A');
    game->StepTimer();
    // A repeat counts as a fresh key once a tick has run. Without the tick between, it would do
    // nothing more.
    game->FormKeyDown('A');  // the key's auto-repeat
    game->StepTimer();
    EXPECT_EQ(game->GameState, gsDropping);
}

TEST_F(StatesTest, CloseReleasesTheSamplesAndEnds) {
    Start();
    // Closing must work from the very first state, before a single tick has run.
    game->FormClose();
    EXPECT_TRUE(game->Ended());
    for (WaveHandle sample : game->Audio.Samples) EXPECT_EQ(sample, nullptr);
}

}  // namespace
}  // namespace tinsel
