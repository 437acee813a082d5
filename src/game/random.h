// The run's one random generator: each draw is a non-negative 31-bit value.
#pragma once

#include <cstdint>
#include <random>

namespace tinsel {

class Random {
public:
    void Seed(uint32_t seed) { Restore(seed, 0); }
    int32_t Draw() {
        ++draws_;
        return static_cast<int32_t>(generator_() >> 1);
    }
    // 0 .. n - 1; random(0) is 0 and draws nothing.
    int32_t Below(int32_t n) { return n == 0 ? 0 : Draw() % n; }

    // Where the sequence stands, in a form every machine reads alike: the
    // seed and the draws since. A replay starts the generator there again.
    uint32_t SeedUsed() const { return seed_; }
    uint64_t Draws() const { return draws_; }
    void Restore(uint32_t seed, uint64_t draws) {
        generator_.seed(seed);
        generator_.discard(draws);
        seed_ = seed;
        draws_ = draws;
    }

private:
    std::mt19937 generator_;
    uint32_t seed_ = std::mt19937::default_seed;
    uint64_t draws_ = 0;
};

}  // namespace tinsel
