// What showing a frame costs before SDL gets it: a 640 x 480 page through the
// palette into the texture's ARGB pixels.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sdl_video.h"

namespace tinsel {
namespace {

void BM_ConvertPage(benchmark::State& state) {
    PagePixels page;
    for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(i * 7 + i / 640);
    Palette palette;
    for (int i = 0; i < 256; ++i) {
        palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                      static_cast<uint8_t>(i * 3)};
    }
    const ColourTable colours = ArgbColours(palette);
    std::vector<uint32_t> texture(ScreenWidth * ScreenHeight);
    for (auto _ : state) {
        ConvertPage(page, colours, texture.data(), ScreenWidth * 4);
        benchmark::DoNotOptimize(texture.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tinsel
