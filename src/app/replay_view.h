// Watching a replay through the game itself: the replay's events reach the
// game at their ticks, the player's keys only steer the watching.
#pragma once

#include <string>

#include "app/game.h"
#include "replay/replay.h"

namespace tinsel {

// The machine's platform as a replay is watched: in fast play, three ticks of
// four neither wait for the blank nor are shown, so the game runs four times
// its pace at the cost of one tick's picture.
class ReplayPlatform final : public Platform, private Video {
public:
    explicit ReplayPlatform(Platform& machine) : machine_(machine) {}

    Video& video() override { return *this; }
    Mixer& mixer() override { return machine_.mixer(); }
    MusicPlayer& music() override { return machine_.music(); }
    void Pause(int milliseconds, InputSink& sink) override { machine_.Pause(milliseconds, sink); }
    void ShowError(const std::string& caption, const std::string& message) override {
        machine_.ShowError(caption, message);
    }
    void ShowNotice(const std::string& text, NoticeLength length) override {
        lastNotice_ = text;
        machine_.ShowNotice(text, length);
    }
    void SetNoticeFont(const Font& font) override { machine_.SetNoticeFont(font); }

    // Whether the tick about to run is shown.
    void SetShown(bool shown) { shown_ = shown; }
    // Shows the last page again, with what lies over it now.
    void Redraw() {
        if (lastPage_ != nullptr) machine_.video().Present(*lastPage_, lastPalette_);
    }
    // The last notice asked for, whether or not it still shows.
    const std::string& LastNotice() const { return lastNotice_; }

private:
    void WaitForVerticalBlank() override {
        if (shown_) machine_.video().WaitForVerticalBlank();
    }
    void Present(const PagePixels& page, const Palette& palette) override {
        if (!shown_) return;
        // The game's pages live as long as the game.
        lastPage_ = &page;
        lastPalette_ = palette;
        machine_.video().Present(page, palette);
    }

    Platform& machine_;
    bool shown_ = true;
    const PagePixels* lastPage_ = nullptr;
    Palette lastPalette_{};
    std::string lastNotice_;
};

// The keys of the watching, said on its mark.
constexpr char ReplayFastKey = 'F';
extern const char* const ReplayMark;

// Plays the replay's game on `game`, built on `platform`, from its start to
// its last tick or until the player leaves with Escape; the player's own
// sound and picture settings hold. Returns 1 after an error inside a tick
// (shown as an "Application Error"), else 0.
int WatchReplay(ReplayPlatform& platform, Game& game, const Replay& replay);

}  // namespace tinsel
