#include <emscripten.h>

#include <chrono>
#include <cmath>

#include "platform/sdl/host.h"

namespace tinsel {

// The page lives only while the game yields to the browser: the sleep does.
void SleepUntil(SteadyTime deadline) {
    using Ms = std::chrono::duration<double, std::milli>;
    const double left = Ms(deadline - std::chrono::steady_clock::now()).count();
    // The browser's timers never fire early, so a whole millisecond up is no earlier.
    if (left > 0) emscripten_sleep(static_cast<unsigned>(std::ceil(left)));
}

// The browser's timers are as fine as it makes them.
void UseFineTimers() {}

// Since the page started loading.
int64_t MillisecondsSinceStart() { return static_cast<int64_t>(emscripten_get_now()); }

// The canvas is WebGL's or a 2D context's; the browser decides, not us.
bool GlDrawnByCpu(SDL_Window*) { return false; }

// No other program reaches the page's canvas.
void CatchWindowLoss() {}
void WatchForLoss(SDL_Window*) {}
bool WindowLost() { return false; }

}  // namespace tinsel
