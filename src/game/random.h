// The run's one random generator: each draw is a non-negative 31-bit value.
#pragma once

#include <cstdint>
#include <random>

namespace tinsel {

class Random {
public:
    void Seed(uint32_t seed) { generator_.seed(seed); }
    int32_t Draw() { return static_cast<int32_t>(generator_() >> 1); }
    // 0 .. n - 1; random(0) is 0 and draws nothing.
    int32_t Below(int32_t n) { return n == 0 ? 0 : Draw() % n; }

private:
    std::mt19937 generator_;
};

}  // namespace tinsel
