// The trace: one JSON object per line with the game's state after a tick.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "app/game.h"

namespace tinsel::sim {

struct TraceLine {
    int64_t tick = 0;
    bool ended = false;
    std::span<const int> samples;  // started on the mixer since the previous line
    std::span<const int> songs;    // opened on the music player since the previous line
};

class TraceWriter {
public:
    // Writes to `file`, which stays the caller's.
    explicit TraceWriter(std::FILE* file);

    // Throws std::runtime_error when the file cannot be written.
    void Write(const Game& game, const TraceLine& line);

private:
    std::FILE* file_;
    std::string buffer_;  // reused, so a line allocates nothing once it has grown
};

}  // namespace tinsel::sim
