// The cost of one play-screen tick and of one play-screen frame, headless.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game.h"
#include "platform/headless.h"

namespace tinsel {
namespace {

struct Playing {
    HeadlessPlatform platform;
    std::unique_ptr<Game> game;

    explicit Playing(int filledRows) {
        game = std::make_unique<Game>(platform, EmbeddedImageLibrary(), true, "/nonexistent");
        game->TinselScreenInitialize(1);
        game->GameState = gsTitle;
        game->FormKeyDown(65);
        game->StepTimer();
        // A field filled from the bottom with types in stripes no shape can match.
        for (int c = 0; c < Columns; ++c) {
            for (int r = Rows - filledRows; r < Rows; ++r)
                game->TypeMap[c][r] = 1 + (c + 2 * r) % 8;
        }
    }
};

void BM_PlayScreenTick(benchmark::State& state) {
    Playing playing(9);
    Game& game = *playing.game;
    for (auto _ : state) {
        game.GameState = gsDropping;
        game.Blocks.Row = {2, 2, 3, 3};  // keep the piece in the air
        game.StepTimer();
    }
}
BENCHMARK(BM_PlayScreenTick);

void BM_DrawPlayfieldFullWithCurtain(benchmark::State& state) {
    Playing playing(Rows);
    Game& game = *playing.game;
    for (auto _ : state) {
        game.GameState = gsCurtain;
        game.Render.CurtainOffset = 200;
        game.DrawPlayfield();
    }
}
BENCHMARK(BM_DrawPlayfieldFullWithCurtain);

}  // namespace
}  // namespace tinsel
