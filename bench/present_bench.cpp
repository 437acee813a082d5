// What showing a frame costs before SDL gets it: a 640 x 480 page through the
// palette into the texture's 32-bit pixels, whole or only where it changed.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sdl/video.h"

namespace tinsel {
namespace {

struct Frame {
    PagePixels page;
    ColourTable colours;
    std::vector<uint32_t> texture = std::vector<uint32_t>(ScreenWidth * ScreenHeight);

    Frame() {
        for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(i * 7 + i / 640);
        Palette palette;
        for (int i = 0; i < 256; ++i) {
            palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                          static_cast<uint8_t>(i * 3)};
        }
        colours = ArgbColours(palette);
    }
};

void BM_ConvertPage(benchmark::State& state) {
    Frame frame;
    for (auto _ : state) {
        ConvertPage(frame.page, frame.colours, frame.texture.data(), ScreenWidth * 4);
        benchmark::DoNotOptimize(frame.texture.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertPage)->Unit(benchmark::kMicrosecond);

// A frame of play: about one span in twenty differs from the one shown.
void BM_ConvertChangesOfPlay(benchmark::State& state) {
    Frame frame;
    PagePixels shown = frame.page;
    ConvertPage(shown, frame.colours, frame.texture.data(), ScreenWidth * 4);
    uint8_t step = 0;
    for (auto _ : state) {
        ++step;
        for (size_t i = 0; i < frame.page.size(); i += 20 * ChangeSpan + 8) frame.page[i] += step;
        benchmark::DoNotOptimize(
            ConvertChanges(frame.page, frame.colours, shown, frame.texture.data(), ScreenWidth * 4));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertChangesOfPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tinsel
