/*
 * Keeps one game at a time as events stamped with ticks counted from its start. TickBegins counts
 * on across games; Begin opens a recording, Heard adds to it and End closes it, the last two doing
 * nothing outside one. Finished copies the result out and leaves the recorder as it was.
 */
#include "replay/recorder.h"

namespace tinsel {

// Left uninitialised: the pages of the buffer cost nothing until events fill them.
ReplayRecorder::ReplayRecorder()
    : events_(new ReplayEvent[ReplayEventCapacity]) {}  // NOLINT(cppcoreguidelines-owning-memory)

void ReplayRecorder::Begin() {
    recording_ = true;
    finished_ = false;
    full_ = false;
    count_ = 0;
    startTick_ = runTicks_;
}

// For a game begun in tick 10, an event heard once tick 12 has begun gets 12 - 10 + 2 = 4, the
// game's fourth tick.
void ReplayRecorder::Heard(ReplayEventKind kind, uint16_t code) {
    if (!recording_) return;
    if (count_ == ReplayEventCapacity) {
        full_ = true;
        return;
    }
    // Heard between ticks: it counts towards the next.
    events_[count_++] = {static_cast<uint32_t>(runTicks_ - startTick_ + 2), code, kind};
}

void ReplayRecorder::End(ReplayEnd end, int32_t score, int32_t level) {
    if (!recording_) return;
    recording_ = false;
    finished_ = true;
    // Both ends count: begun in tick 10 and ended in tick 12 makes 3 ticks.
    ticks_ = static_cast<int32_t>(runTicks_ - startTick_ + 1);
    end_ = end;
    score_ = score;
    level_ = level;
}

Replay ReplayRecorder::Finished(std::string_view version) const {
    Replay replay;
    replay.version = std::string(version);
    replay.complete = !full_;
    replay.end = end_;
    replay.startTick = startTick_;
    replay.ticks = ticks_;
    replay.score = score_;
    replay.level = level_;
    replay.start = start_;
    replay.events.assign(events_.get(), events_.get() + count_);
    return replay;
}

}  // namespace tinsel
