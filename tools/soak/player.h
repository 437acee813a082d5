// A random player at the keyboard: it starts games, steers (mostly towards the
// lowest part of the field, so that games reach the higher levels), holds Down, types
// names, toggles music and sound and gives up now and then, but never quits,
// so that a run goes on for as many ticks as it is asked.
#pragma once

#include <cstdint>
#include <random>

#include "app/game.h"

namespace tinsel::soak {

class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : generator_(seed) {}

    // The keys of the moment before the next tick, sent to the game's handlers.
    void Act(Game& game);
    // The level a new game is taken to: 1 mostly, and now and then a later one,
    // as if the player had got that far, since random play rarely does.
    int32_t StartingLevel() { return OneIn(4) ? 1 + static_cast<int32_t>(Below(MaxLevel)) : 1; }

private:
    bool OneIn(uint32_t n) { return Below(n) == 0; }
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(generator_() % n); }

    void Steer(Game& game);
    void TypeName(Game& game);
    // A key as a real keyboard sends it: the key-down, then its character if it types one.
    void Key(Game& game, uint16_t virtualKey, int character);

    std::mt19937 generator_;
    int downHeldTicks_ = 0;
    int32_t targetColumn_ = -1;  // where the falling piece is steered, -1 before it is chosen
};

}  // namespace tinsel::soak
