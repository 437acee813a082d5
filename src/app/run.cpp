/*
 * Drives the game to its end: each pass pauses while input is handled, then runs the caller's hook
 * and one tick, after which the guide and the state log see the result.
 */
#include "app/run.h"

#include <exception>
#include <string>

#include "app/guide.h"
#include "platform/base/diagnostics.h"

namespace tinsel {

int RunGame(Platform& platform, Game& game, bool logStates, InputSink* keys,
            const std::function<void()>& beforeTick) {
    int32_t loggedState = -1;
    Guide guide;
    while (!game.Ended()) {
        platform.Pause(TickPauseMilliseconds, keys != nullptr ? *keys : game);
        if (game.Ended() || !game.StepEnabled) continue;
        if (beforeTick) beforeTick();
        // The hook can end the game as well, and an ended game must not tick.
        if (game.Ended()) continue;
        try {
            game.StepTimer();
        } catch (const std::exception& error) {
            platform.ShowError("Application Error", error.what());
            return 1;
        }
        guide.AfterTick(game, platform);
        if (logStates && game.GameState != loggedState) {
            loggedState = game.GameState;
            Warn("state ", std::to_string(loggedState));
        }
    }
    return 0;
}

}  // namespace tinsel
