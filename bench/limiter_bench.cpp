// The output limiter's cost for one device buffer: silent, at a song's level,
// and loud enough to be bent.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/sound/limiter.h"

namespace tinsel {
namespace {

constexpr int Rate = 44100;
constexpr int Frames = 256;

void BM_LimiterBlock(benchmark::State& state) {
    const auto amplitude = static_cast<float>(state.range(0)) / 100;
    std::vector<float> block(2 * Frames);
    for (int i = 0; i < Frames; ++i)
        block[2 * i] = block[2 * i + 1] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * i / Rate));
    SoftLimiter limiter(Rate);
    std::vector<float> out(block.size());
    for (auto _ : state) {
        out = block;
        limiter.Process(out);
        benchmark::DoNotOptimize(out.data());
    }
}
// Percent of full scale: silence, a song's peaks, a pile-up of effects.
BENCHMARK(BM_LimiterBlock)->Arg(0)->Arg(30)->Arg(150);

}  // namespace
}  // namespace tinsel
