#include "app/run.h"

#include <exception>

namespace tinsel {

int RunGame(Platform& platform, Game& game) {
    while (!game.Ended()) {
        platform.Pause(TickPauseMilliseconds, game);
        if (game.Ended() || !game.StepEnabled) continue;
        try {
            game.StepTimer();
        } catch (const std::exception& error) {
            platform.ShowError("Application Error", error.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace tinsel
