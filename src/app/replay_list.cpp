/*
 * Puts a list of watchable replays over the title by standing between the platform's input and the
 * game. TitleKeys passes input on to the game but keeps the list's key, noting only that it was
 * asked for. The hook given to RunGame picks up that note and calls OpenReplayList, which runs its
 * own loop with ListKeys until Escape, the game's end or a failed replay. A chosen replay plays on
 * the same Game object, so the title is started afresh afterwards.
 */
#include "app/replay_list.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/run.h"
#include "platform/files/data_files.h"
#include "platform/input/virtual_keys.h"
#include "replay/replay_store.h"
#include "app/game_replay.h"

namespace tinsel {

namespace {

constexpr size_t ListedRows = 8;

// The title's keys: R opens the list, every other key is the game's.
class TitleKeys final : public InputSink {
public:
    explicit TitleKeys(Game& game) : game_(game) {}

    void FormKeyDown(uint16_t key) override {
        if (game_.GameState == gsTitle && key == ReplayListKey) {
            // The game does not hear this key, as on the title KeyDown would start a new game with
            // it.
            listAsked_ = true;
            swallowPress_ = true;
            return;
        }
        game_.FormKeyDown(key);
    }
    // The next character clears the flag whatever it is, so one press of the list's key swallows
    // at most one character.
    void FormKeyPress(uint8_t key) override {
        // The character the list's key typed is not the title's.
        if (std::exchange(swallowPress_, false) && (key == 'r' || key == 'R')) return;
        game_.FormKeyPress(key);
    }
    void FormClose() override { game_.FormClose(); }
    bool Ended() const override { return game_.Ended(); }
    InputScreen Screen() const override { return game_.Screen(); }
    std::string_view NameTyped() const override { return game_.NameTyped(); }
    SoundSwitches Switches() const override { return game_.Switches(); }

    bool TakeListAsked() { return std::exchange(listAsked_, false); }

private:
    Game& game_;
    bool listAsked_ = false;
    bool swallowPress_ = false;
};

// The list's keys: Up and Down choose, Return plays, Escape goes back.
class ListKeys final : public InputSink {
public:
    explicit ListKeys(Game& game) : game_(game) {}

    void FormKeyDown(uint16_t key) override {
        if (key == VkUp) --moved_;
        if (key == VkDown) ++moved_;
        if (key == VkEnter) play_ = true;
        if (key == VkEscape) back_ = true;
    }
    void FormKeyPress(uint8_t) override {}
    void FormClose() override { game_.FormClose(); }
    bool Ended() const override { return game_.Ended(); }
    InputScreen Screen() const override { return InputScreen::Menu; }
    std::string_view NameTyped() const override { return {}; }
    SoundSwitches Switches() const override { return Unswitchable(game_.Switches()); }

    Game& game_;
    // Net steps since this object was made: an Up and a Down within one pause cancel out, and the
    // wait goes on.
    int moved_ = 0;
    bool play_ = false;
    bool back_ = false;
};

struct Listed {
    // Counted from 0, as the index into HiScoreTable; the list shows it plus 1.
    int rank = 0;
    Replay replay;
};

// The table's entries whose replay is there and may be trusted.
std::vector<Listed> ListedReplays(const Game& game) {
    std::vector<Listed> listed;
    const auto folder = ReplayFolder(game.DataFile(ScoreFile));
    for (int rank = 0; rank < HiScoreEntries; ++rank) {
        const HiScoreEntry& entry = game.Scores.HiScoreTable[rank];
        StoredReplay stored = ReadReplayFile(folder / ReplayFileName(entry), ReplayVersion());
        if (stored.ok) listed.push_back({rank, std::move(stored.replay)});
    }
    return listed;
}

std::string ListText(const Game& game, const std::vector<Listed>& listed, size_t chosen) {
    if (listed.empty()) return "no high score has a replay yet\nescape goes back";
    std::string text = "replays\n";
    // Keeps the chosen row in view, at the bottom once it passes the eighth: with chosen 9, first
    // is 2 and rows 2 to 9 show.
    const size_t first = chosen < ListedRows ? 0 : chosen - ListedRows + 1;
    for (size_t k = first; k < listed.size() && k < first + ListedRows; ++k) {
        const HiScoreEntry& entry = game.Scores.HiScoreTable[listed[k].rank];
        text += (k == chosen ? "* " : "  ") + std::to_string(listed[k].rank + 1) + "  " +
                entry.EntryName + "  " + entry.EntryScore + (k == chosen ? " *" : "  ") + "\n";
    }
    return text + "up down choose  return plays  escape goes back";
}

// Over the held title: the list, and each replay chosen from it watched and
// then the list again, until Escape.
void OpenReplayList(ReplayPlatform& platform, Game& game) {
    // Read once on opening; the files are not read again between replays.
    const std::vector<Listed> listed = ListedReplays(game);
    size_t chosen = 0;
    while (!game.Ended()) {
        platform.ShowNotice(ListText(game, listed, chosen), NoticeLength::Lasting);
        platform.Redraw();
        // New each round, so moved_ and play_ start from nothing.
        ListKeys keys(game);
        while (!game.Ended() && !keys.play_ && !keys.back_ && keys.moved_ == 0)
            platform.Pause(TickPauseMilliseconds, keys);
        if (keys.back_) break;
        if (!listed.empty()) {
            // Worked in int, so that Up on row 0 gives -1 and clamps to 0 instead of wrapping. An
            // empty list is kept out, as its last would be -1, below the lower bound.
            const auto last = static_cast<int>(listed.size()) - 1;
            chosen =
                static_cast<size_t>(std::clamp(static_cast<int>(chosen) + keys.moved_, 0, last));
        }
        if (!keys.play_ || listed.empty()) continue;
        // Nonzero means a tick threw; the game is closed rather than carried on from there.
        if (WatchReplay(platform, game, listed[chosen].replay) != 0) {
            game.FormClose();
            return;
        }
        // Back where it was opened: the title, the list over it.
        game.GameState = gsTitleStart;
        // One tick by hand, so that gsTitleStart is worked on before the list is drawn again.
        game.StepTimer();
    }
    platform.ShowNotice("", NoticeLength::Brief);
}

}  // namespace

int RunGameWithReplays(ReplayPlatform& platform, Game& game, bool logStates) {
    TitleKeys keys(game);
    const auto beforeTick = [&] {
        if (keys.TakeListAsked()) OpenReplayList(platform, game);
    };
    return RunGame(platform, game, logStates, &keys, beforeTick);
}

}  // namespace tinsel
