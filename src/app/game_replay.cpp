/*
 * Copies the state a game starts from into a replay and back, and opens and closes the recording
 * around ticks. ReplayTickBegins takes the start while GameState is still gsGameStart, and
 * ReplayTickEnds closes the recording once the game has left the play screen. KeepReplay later
 * saves that finished recording, and StartReplay turns a stored one into a game about to begin.
 * TakeReplayStart and PutReplayStart must agree field by field, or a replay departs from its game.
 */
#include "app/game_replay.h"

#include <algorithm>
#include <exception>

#include "platform/files/data_files.h"
#include "platform/base/diagnostics.h"
#include "replay/replay_store.h"
#include "screens/credits.h"

namespace tinsel {

namespace {

// The replay's sizes are constants of their own; these stop the build when the game's change,
// since the copies below rely on equal sizes.
static_assert(ReplayCells == Columns * Rows);
static_assert(ReplayFlakes == SnowFlakeCount);
static_assert(ReplayNameLength == MaxNameLength);
static_assert(ReplayTitlePhases == std::tuple_size_v<decltype(ScreenState::TitlePhases)>);
static_assert(ReplayMessagePhases == std::tuple_size_v<decltype(ScreenState::GameOverPhases)>);

template <typename Cell, typename Flat>
void Flatten(const Grid<Cell>& grid, Flat& flat) {
    // Column by column: if Rows were 20, column 2, row 3 would land at 2 * 20 + 3 = 43. Unflatten
    // must use the same order.
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) flat[c * Rows + r] = grid[c][r];
}

template <typename Cell, typename Flat>
void Unflatten(const Flat& flat, Grid<Cell>& grid) {
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) grid[c][r] = static_cast<Cell>(flat[c * Rows + r]);
}

}  // namespace

std::string_view ReplayVersion() { return credits::Version; }

void ReplayTickBegins(Game& game) {
    game.Recording.TickBegins();
    if (game.GameState != gsGameStart) return;
    game.Recording.Begin();
    // Taken before the tick works on gsGameStart, so the draws counted are those made before the
    // new game's first.
    TakeReplayStart(game, game.Recording.Start());
}

void ReplayTickEnds(Game& game) {
    // A blocked spawn passes through gsGameOverStart on its way to the curtain.
    if (!game.Recording.Recording() || IsPlayScreenState(game.GameState) ||
        game.GameState == gsGameOverStart)
        return;
    // Escape in play leads to gsTitleStart and not to gsScoreCheck, so it counts as Left, which
    // KeepReplay turns away.
    const ReplayEnd end = game.GameState == gsScoreCheck ? ReplayEnd::Curtain : ReplayEnd::Left;
    game.Recording.End(end, game.Field.Score, game.Field.Level);
}

void KeepReplay(Game& game, const HiScoreEntry& entry) {
    const ReplayRecorder& recording = game.Recording;
    // Needs Field.Score as the game left it: a recording that ended with another score is not
    // taken for this entry's.
    if (!recording.HasFinished() || recording.FinishedEnd() != ReplayEnd::Curtain ||
        recording.FinishedScore() != game.Field.Score)
        return;
    try {
        SaveReplay(game.DataFile(ScoreFile), entry,
                   ReplayText(recording.Finished(ReplayVersion())));
    } catch (const std::exception& error) {
        Warn("the replay of the new high score was not saved: ", error.what());
    }
}

void TakeReplayStart(const Game& game, ReplayStart& start) {
    start.seed = game.random.SeedUsed();
    start.draws = game.random.Draws();
    start.dropTicks = game.DropTicks;
    start.shrinkStep = game.Field.ShrinkStep;
    start.curtainOffset = game.Render.CurtainOffset;
    start.titleTicks = game.Screens.TitleTicks;
    start.gameOverTicks = game.Screens.GameOverTicks;
    start.introScroll = game.Screens.IntroScroll;
    start.bandScroll = game.Screens.BandScroll;
    start.hiScoreRank = game.Scores.HiScoreRank;
    const std::string& name = game.Scores.NameBuffer;
    // Cut to the array's room. Only nameLength characters count, and PutReplayStart reads back
    // just those, so no terminator is needed.
    start.nameLength = static_cast<uint8_t>(std::min(name.size(), start.name.size()));
    std::copy_n(name.begin(), start.nameLength, start.name.begin());
    start.soundOn = game.Audio.SoundOn;
    start.musicOn = game.Audio.MusicOn;
    start.wantedSong = game.Audio.WantedSong;
    start.playingSong = game.Audio.PlayingSong;
    start.snowX = game.Render.SnowX;
    start.snowY = game.Render.SnowY;
    Flatten(game.Field.FrameMap, start.frameMap);
    Flatten(game.Field.RemoveMap, start.removeMap);
    start.titlePhases = game.Screens.TitlePhases;
    start.gameOverPhases = game.Screens.GameOverPhases;
    start.nameEntryPhases = game.Screens.NameEntryPhases;
}

void PutReplayStart(Game& game, const ReplayStart& start) {
    // The seed alone would not do: a new game carries on with the generator where it stands, so
    // the count of draws goes back too.
    game.random.Restore(start.seed, start.draws);
    game.DropTicks = start.dropTicks;
    game.Field.ShrinkStep = start.shrinkStep;
    game.Render.CurtainOffset = start.curtainOffset;
    game.Screens.TitleTicks = start.titleTicks;
    game.Screens.GameOverTicks = start.gameOverTicks;
    game.Screens.IntroScroll = start.introScroll;
    game.Screens.BandScroll = start.bandScroll;
    game.Scores.HiScoreRank = start.hiScoreRank;
    game.Scores.NameBuffer.assign(start.name.data(), start.nameLength);
    // SoundOn and MusicOn are in the start as well but are not put back here; StartReplay does
    // that when asked.
    game.Audio.WantedSong = start.wantedSong;
    game.Audio.PlayingSong = start.playingSong;
    game.Render.SnowX = start.snowX;
    game.Render.SnowY = start.snowY;
    Unflatten(start.frameMap, game.Field.FrameMap);
    Unflatten(start.removeMap, game.Field.RemoveMap);
    game.Screens.TitlePhases = start.titlePhases;
    game.Screens.GameOverPhases = start.gameOverPhases;
    game.Screens.NameEntryPhases = start.nameEntryPhases;
}

void StartReplay(Game& game, const Replay& replay, bool withItsSound) {
    PutReplayStart(game, replay.start);
    if (withItsSound && game.Audio.AudioAvailable == 1) {
        game.Audio.SoundOn = replay.start.soundOn;
        game.Audio.MusicOn = replay.start.musicOn;
    }
    game.GameState = gsGameStart;
}

}  // namespace tinsel
