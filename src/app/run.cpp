#include "app/run.h"

#include <exception>
#include <string>

#include "platform/base/diagnostics.h"

namespace tinsel {

int RunGame(Platform& platform, Game& game, bool logStates) {
    int32_t loggedState = -1;
    while (!game.Ended()) {
        platform.Pause(TickPauseMilliseconds, game);
        if (game.Ended() || !game.StepEnabled) continue;
        try {
            game.StepTimer();
        } catch (const std::exception& error) {
            platform.ShowError("Application Error", error.what());
            return 1;
        }
        if (logStates && game.GameState != loggedState) {
            loggedState = game.GameState;
            Warn("state ", std::to_string(loggedState));
        }
    }
    return 0;
}

}  // namespace tinsel
