// The key and close handlers: KeyDown, KeyPress, the quit sequence.
#include <exception>

#include "app/game.h"
#include "render/pages.h"
#include "platform/base/diagnostics.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {

namespace {

// An error in a handler stops that handler only; the player hears the bell
// and the game goes on.
template <typename Handler>
void Guarded(Handler handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        WarnWithBell(error.what());
    }
}

}  // namespace

void Game::FormKeyDown(uint16_t key) {
    // Passed to the recording before it is handled, so that a key whose handler throws is not left
    // out.
    Recording.Heard(ReplayEventKind::Down, key);
    Guarded([&] { KeyDown(key); });
}

void Game::FormKeyPress(uint8_t key) {
    Recording.Heard(ReplayEventKind::Press, key);
    Guarded([&] { KeyPress(key); });
}

void Game::FormClose() {
    // Guarded by itself: a failed release is reported and Terminated is still set.
    Guarded([&] { ReleaseSamples(Audio, platform_.mixer()); });
    Terminated = true;
}

void Game::KeyDown(uint16_t key) {
    // The tests run in turn on the changed state: gsTitleStart is not gsTitle, so the key that
    // leaves the intro does not start a game as well. Escape changes nothing on the title, where
    // KeyPress needs gsTitle to quit.
    if (GameState == gsIntro || GameState == gsGameOverScreen) GameState = gsTitleStart;
    if (GameState == gsTitle && key != VkEscape) GameState = gsGameStart;
    if (GameState != gsDropping) return;
    switch (key) {
        case VkLeft: MoveBlocks(-1, 0); break;
        case VkRight: MoveBlocks(1, 0); break;
        case VkDown:
            PlaySample(Audio, platform_.mixer(), Sample::Move);
            MoveBlocks(0, 1);
            // Added after the move and whatever came of it, so a piece that lands on this key
            // press earns the points too.
            Field.Score += PointsPerDownKey;
            break;
        case VkUp:
            PlaySample(Audio, platform_.mixer(), Sample::Turn);
            TurnBlocks(Field);
            break;
        default: break;
    }
}

void Game::KeyPress(uint8_t key) {
    if (key == CharEscape) {
        if (GameState == gsTitle) {
            QuitSequence();
            return;
        }
        // Kept: on the name entry this drops the typed name unstored.
        GameState = gsTitleStart;
    }
    if (GameState == gsNameEntry) TypeNameCharacter(key);
    // An m or s typed on the name entry switches nothing: gsNameEntry is 8, without the bit of 16.
    // After Escape the state is gsTitleStart, 7, which fails this test too.
    if (IsPlayScreenState(GameState) && Audio.AudioAvailable == 1) {
        if (key == 'm') {
            if (Audio.MusicOn == 1) {
                Audio.MusicOn = 0;
                platform_.music().StopSong();
            } else {
                // Only sets the switch; no song is started here.
                Audio.MusicOn = 1;
            }
            platform_.ShowNotice(Audio.MusicOn == 1 ? "music on" : "music off",
                                 NoticeLength::Brief);
        } else if (key == 's') {
            // Anything but 1 counts as off and becomes 1.
            Audio.SoundOn = Audio.SoundOn == 1 ? 0 : 1;
            platform_.mixer().SetOn(Audio.SoundOn == 1);
            platform_.ShowNotice(Audio.SoundOn == 1 ? "sound on" : "sound off",
                                 NoticeLength::Brief);
        }
    }
}

void Game::QuitSequence() {
    StepEnabled = false;
    FadeOut(Render, platform_.video(), 50);
    if (Audio.AudioAvailable == 1) platform_.music().StopSong();
    Terminated = true;
}

}  // namespace tinsel
