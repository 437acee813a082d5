#include "app/replay_view.h"

#include <exception>

#include "app/game_replay.h"
#include "app/run.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {

const char* const ReplayMark = "REPLAY\nescape leaves  p pauses  f plays 4x";

namespace {

constexpr int FastTicks = 4;

// The player's keys while a replay plays: Escape leaves, F switches the pace;
// the pause key and the full-screen switch are the platform's own. None reaches the game.
class WatchingKeys final : public InputSink {
public:
    explicit WatchingKeys(Game& game) : game_(game) {}

    void FormKeyDown(uint16_t key) override {
        if (key == VkEscape) left_ = true;
        if (key == ReplayFastKey) fast_ = !fast_;
    }
    void FormKeyPress(uint8_t) override {}
    void FormClose() override { game_.FormClose(); }
    bool Ended() const override { return left_ || game_.Ended(); }
    // As in play, the pause key holds it, and so does the window going away;
    // Escape leaves at once.
    InputScreen Screen() const override { return InputScreen::Watching; }
    std::string_view NameTyped() const override { return {}; }
    // A replay's own "m" and "s" are its own: the player's would be lost with it.
    SoundSwitches Switches() const override { return Unswitchable(game_.Switches()); }

    bool Fast() const { return fast_; }

private:
    Game& game_;
    bool left_ = false;
    bool fast_ = false;
};

// The replay's own switches of the music and the effects are left out: the
// player's settings hold.
void Deliver(Game& game, const ReplayEvent& event) {
    if (event.kind == ReplayEventKind::Down) return game.FormKeyDown(event.code);
    if (event.code == 'm' || event.code == 's') return;
    game.FormKeyPress(static_cast<uint8_t>(event.code));
}

}  // namespace

int WatchReplay(ReplayPlatform& platform, Game& game, const Replay& replay) {
    StartReplay(game, replay, false);
    WatchingKeys keys(game);
    platform.ShowNotice(ReplayMark, NoticeLength::Lasting);
    int32_t tick = 0;
    size_t next = 0;
    int exitCode = 0;
    while (!keys.Ended() && tick < replay.ticks && exitCode == 0) {
        platform.Pause(TickPauseMilliseconds, keys);
        const int steps = keys.Fast() ? FastTicks : 1;
        for (int step = 0; step < steps && !keys.Ended() && tick < replay.ticks; ++step) {
            ++tick;
            for (; next < replay.events.size() &&
                   static_cast<int32_t>(replay.events[next].tick) == tick;
                 ++next)
                Deliver(game, replay.events[next]);
            platform.SetShown(step == steps - 1 || tick == replay.ticks);
            try {
                game.StepTimer();
            } catch (const std::exception& error) {
                platform.ShowError("Application Error", error.what());
                exitCode = 1;
                break;
            }
        }
    }
    platform.SetShown(true);
    platform.ShowNotice("", NoticeLength::Brief);
    return exitCode;
}

}  // namespace tinsel
