// What differs between the machines the game runs on: one file of each for
// Linux and the browser (host_linux.cpp, host_web.cpp); the build takes one.
#pragma once

#include <SDL2/SDL_video.h>

#include <chrono>
#include <cstdint>

namespace tinsel {

using SteadyTime = std::chrono::steady_clock::time_point;

// Sleeps until `deadline`, and no earlier. With a timer slack of 1 ns Linux
// wakes us some tens of microseconds after it: close enough for a 60 Hz grid,
// and no spin burns the core meanwhile. The browser sleeps by yielding to it.
void SleepUntil(SteadyTime deadline);

// Makes short sleeps precise (see SleepUntil), for the whole process.
void UseFineTimers();

// Since the process started, or -1 where the machine does not say.
int64_t MillisecondsSinceStart();

// Whether OpenGL in `window` would be drawn by the CPU, so that SDL's software
// renderer is the cheaper choice. Unknown counts as no: SDL's own choice stands.
bool GlDrawnByCpu(SDL_Window* window);

}  // namespace tinsel
