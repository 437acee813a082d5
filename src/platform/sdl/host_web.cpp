#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_hints.h>
#include <emscripten.h>

#include <chrono>
#include <cmath>

#include "platform/sdl/host.h"
#include "platform/settings/settings.h"

namespace tinsel {

// The page's root holds its data/.
void EnterPlayersFolder() {}

// Kept in the browser's storage with the scores.
std::filesystem::path SettingsFile() { return SettingsPath(std::getenv); }

namespace {

// The page's start plate: shown once the game is ready, it hands back the
// player's click or key. (JavaScript, which clang-format would break.)
// clang-format off
EM_ASYNC_JS(void, WaitForStartPlate, (), {
    await new Promise((resolve) => {
        Module.tinselStart = resolve;
        Module.tinselReady();
    });
});

EM_JS(void, CountTickOnPage, (int screen), {
    Module.tinselTicks = (Module.tinselTicks || 0) + 1;
    if (Module.tinselTicks == 1) Module.tinselFirstTick = performance.now();
    Module.tinselScreen = ["menu", "play", "name entry"][screen];
});

EM_JS(void, TellPageSessionEnded, (), {
    if (Module.tinselEnded) Module.tinselEnded();
});
// clang-format on

// The page's touch controls are one more pad, of an id no controller has: the
// game hears them as it hears a pad, arcade name entry and repeats alike.
constexpr SDL_JoystickID TouchPadId = -2;

}  // namespace

// The page lives only while the game yields to the browser: the sleep does.
void SleepUntil(SteadyTime deadline) {
    using Ms = std::chrono::duration<double, std::milli>;
    const double left = Ms(deadline - std::chrono::steady_clock::now()).count();
    // The browser's timers never fire early, so a whole millisecond up is no earlier.
    if (left > 0) emscripten_sleep(static_cast<unsigned>(std::ceil(left)));
}

// SDL would yield to the browser at every present as well: the game's pause,
// right after it, shows the frame anyway, and a second sleep a tick would cost
// the pace its margin.
void PrepareTimers() { SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0"); }

// Since the page started loading.
int64_t MillisecondsSinceStart() { return static_cast<int64_t>(emscripten_get_now()); }

// The canvas is WebGL's or a 2D context's; the browser decides, not us.
bool GlDrawnByCpu(SDL_Window*) { return false; }

// No other program reaches the page's canvas.
void CatchWindowLoss() {}
void WatchForLoss(SDL_Window*) {}
bool WindowLost() { return false; }
void DestroyGameWindow(SDL_Window* window) { SDL_DestroyWindow(window); }

// The box is the system's own, shown by this process.
void WhileBoxShows(const std::function<void()>& show) { show(); }

bool SendsWholePages() { return true; }

bool ClosesSilentSound() { return false; }

void WaitUntilSoundMayStart() { WaitForStartPlate(); }

int WaitEventTimeout(SDL_Event* event, int milliseconds) {
    if (SDL_PollEvent(event) != 0) return 1;
    if (milliseconds > 0) emscripten_sleep(static_cast<unsigned>(milliseconds));
    return SDL_PollEvent(event);
}

// The page knows the title as a menu: a tap there starts a game.
void ReportTick(InputScreen screen) {
    CountTickOnPage(static_cast<int>(screen == InputScreen::Title ? InputScreen::Menu : screen));
}

bool PageScalesWindow() { return true; }

void SessionEnded() { TellPageSessionEnded(); }

}  // namespace tinsel

// Called by the page's touch controls: button is an SDL_GameControllerButton.
extern "C" EMSCRIPTEN_KEEPALIVE void tinsel_touch_button(int button, int down) {
    SDL_Event event{};
    event.type = down != 0 ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = tinsel::TouchPadId;
    event.cbutton.button = static_cast<uint8_t>(button);
    event.cbutton.state = down != 0 ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}
