// Recording the game in play: its start and each event that reaches it, into
// a buffer made once, so that no tick allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "replay/replay.h"

namespace tinsel {

// Enough for three hours of a player's busiest keying, ten keys a second.
// Chosen: a game has no length the rules bound (a player who keeps clearing
// plays on for ever); past this the game plays on and its replay is marked
// incomplete.
constexpr size_t ReplayEventCapacity = size_t{1} << 17;

class ReplayRecorder {
public:
    ReplayRecorder();

    // Each tick of the run, before it runs.
    void TickBegins() { ++runTicks_; }
    // A game starts in the tick just begun; `Start()` is to be filled with
    // what it carries over, before the tick runs.
    void Begin();
    ReplayStart& Start() { return start_; }
    // An event that reached the game.
    void Heard(ReplayEventKind kind, uint16_t code);
    // The game in play ended with the tick just run.
    void End(ReplayEnd end, int32_t score, int32_t level);

    bool Recording() const { return recording_; }
    // The last game recorded, once it has ended: until the next begins.
    bool HasFinished() const { return finished_; }
    ReplayEnd FinishedEnd() const { return end_; }
    int32_t FinishedScore() const { return score_; }
    // The finished game as a replay of `version`.
    Replay Finished(std::string_view version) const;

private:
    std::unique_ptr<ReplayEvent[]> events_;
    size_t count_ = 0;
    bool full_ = false;
    bool recording_ = false;
    bool finished_ = false;
    int64_t runTicks_ = 0;
    int64_t startTick_ = 0;
    int32_t ticks_ = 0;
    ReplayEnd end_ = ReplayEnd::Curtain;
    int32_t score_ = 0, level_ = 0;
    ReplayStart start_;
};

}  // namespace tinsel
