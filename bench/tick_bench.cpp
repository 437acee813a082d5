// The cost of one play-screen tick and of one play-screen frame, headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/test_access.h"
#include "platform/headless.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {
namespace {

struct Playing {
    HeadlessPlatform platform;
    std::unique_ptr<Game> game;

    explicit Playing(int filledRows) {
        game = std::make_unique<Game>(platform, EmbeddedImageLibrary(), true, "/nonexistent");
        game->TinselScreenInitialize(1);
        EnterState(*game, gsTitle);
        game->FormKeyDown('A');
        game->StepTimer();
        // A field filled from the bottom with types in stripes no shape can match.
        std::vector<std::string> rows;
        for (int r = Rows - filledRows; r < Rows; ++r) {
            std::string& row = rows.emplace_back();
            for (int c = 0; c < Columns; ++c) row += static_cast<char>('1' + (c + 2 * r) % 8);
        }
        LoadField(*game, std::vector<std::string_view>(rows.begin(), rows.end()));
    }
};

void BM_PlayScreenTick(benchmark::State& state) {
    Playing playing(9);
    Game& game = *playing.game;
    for (auto _ : state) {
        EnterState(game, gsDropping);
        PlacePiece(game, game.Field.Blocks.Column[0], 2,
                   game.Field.Blocks.Type);  // keep it in the air
        game.StepTimer();
    }
}
BENCHMARK(BM_PlayScreenTick);

void BM_DrawPlayfieldFullWithCurtain(benchmark::State& state) {
    Playing playing(Rows);
    Game& game = *playing.game;
    for (auto _ : state) {
        EnterState(game, gsCurtain);
        SetCurtainOffset(game, 200);
        game.DrawPlayfield();
    }
}
BENCHMARK(BM_DrawPlayfieldFullWithCurtain);

}  // namespace
}  // namespace tinsel
