// What differs between the machines the game runs on: one file of each for
// Linux, Windows and the browser (host_linux.cpp, host_windows.cpp,
// host_web.cpp); the build takes one, and the desktops share host_desktop.cpp.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/picture/blank_clock.h"
#include "platform/input/input_filter.h"

namespace tinsel {

// Makes the player's own folder, where data/ holds the scores beside the
// samples, songs and renders, the working folder. On Linux the launcher has
// done so, and the browser's page is one. Throws std::exception on failure.
void EnterPlayersFolder();

// Where the player's settings are kept; empty where there is no such place.
std::filesystem::path SettingsFile();

// Sleeps until `deadline`, and no earlier. With a timer slack of 1 ns Linux
// wakes us some tens of microseconds after it: close enough for a 60 Hz grid,
// and no spin burns the core meanwhile. The browser sleeps by yielding to it.
void SleepUntil(SteadyTime deadline);

// Makes the game's own sleeps the only ones, and precise (see SleepUntil).
void PrepareTimers();

// Since the process started, or -1 where the machine does not say.
int64_t MillisecondsSinceStart();

// Runs `show`, which puts up SDL's message box and waits for it. X11's SDL
// shows the box from a child process of its own: a signal that ends the
// game meanwhile (SIGTERM, SIGINT, SIGHUP) ends that process too.
void WhileBoxShows(const std::function<void()>& show);

// Whether OpenGL in `window` would be drawn by the CPU, so that SDL's software
// renderer is the cheaper choice. Unknown counts as no: SDL's own choice stands.
bool GlDrawnByCpu(SDL_Window* window);

// Another X client may destroy the game's window; Xlib would answer the errors
// that follow, at the next request naming it, by ending the program with exit
// 1. The game takes the loss as a close instead. Called before SDL opens the
// display: SDL keeps the handler it finds under its own, and puts it back
// before closing the display, while errors about a lost window may still come.
void CatchWindowLoss();

// The window whose loss counts as a close.
void WatchForLoss(SDL_Window* window);

// Whether the watched window was destroyed by someone else.
bool WindowLost();

// Destroys the game's window. X11's SDL first unmaps it and waits for the
// server to say so; a window already gone, or one the server will not unmap
// again, never answers, and the program would hang on its way out.
void DestroyGameWindow(SDL_Window* window);

// Whether a frame's picture goes to the texture whole, in one upload, rather
// than as its changed rectangles: a browser hands each upload to its GPU
// process, where one of the page costs less than many small ones.
bool SendsWholePages();

// Whether the sound device is closed while the effects and the music are both
// off, so that its thread stops waking: a desktop opens it again at once when
// either comes back on, where a browser might keep a new one silent until the
// player's next click.
bool ClosesSilentSound();

// Waits until the game may open its sound: a browser allows it only after the
// player's first click or key on the page.
void WaitUntilSoundMayStart();

// Waits up to `milliseconds` for an event, as SDL_WaitEventTimeout does. The
// browser hands over events only while the game sleeps, so there the wait is
// one sleep and the events come at its end, still before the next tick.
int WaitEventTimeout(SDL_Event* event, int milliseconds);

// Whether the window opens at the picture's own size, whatever the screen:
// the browser's page scales its canvas itself, to fit the page as it changes.
bool PageScalesWindow();

// Said once SDL has let go of the display, the game over: the browser's page
// offers its start plate again rather than leaving a dead picture.
void SessionEnded();

// Said after each tick's pause: the browser's page keeps the count of ticks
// and the kind of screen, for its test to read the pace and the screens.
void ReportTick(InputScreen screen);

}  // namespace tinsel
