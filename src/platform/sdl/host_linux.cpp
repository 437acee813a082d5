// The Linux host: its timers, and the X display's GL and window loss. Its
// clock is since_start_linux.cpp's.
#include "platform/sdl/host.h"
#include "platform/settings/settings.h"

#include <SDL2/SDL_loadso.h>
#include <SDL2/SDL_version.h>
#include <sys/prctl.h>

#include <cstdlib>
#include <thread>

// Last: it brings Xlib's macros.
#include <SDL2/SDL_syswm.h>

namespace tinsel {

// The launcher starts the game in the player's folder.
void EnterPlayersFolder() {}

std::filesystem::path SettingsFile() { return SettingsPath(std::getenv); }

void SleepUntil(SteadyTime deadline) { std::this_thread::sleep_until(deadline); }

// The default slack of 50 us would make every short sleep late.
void PrepareTimers() { prctl(PR_SET_TIMERSLACK, 1UL); }

// Mesa reaches a GPU through DRI3 or DRI2 and NVIDIA's driver through NV-GLX;
// an X display with none of them (Xvfb, Xwayland without a GPU, a remote
// display) leaves GL to a software rasteriser. Asking GL itself would load that
// rasteriser: some 70 MiB, and 130 ms before the first frame.
namespace {

// The two Xlib calls the host makes, taken from the libX11 that SDL's X11
// driver loads for itself: the game links no X library of its own. Either is
// null where there is no libX11, and then no X display either.
struct Xlib {
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XQueryExtension) queryExtension = nullptr;
};

const Xlib& LoadedXlib() {
    // Never unloaded: the error handler set through it must stay Xlib's.
    static const Xlib xlib = [] {
        Xlib loaded;
        void* library = SDL_LoadObject("libX11.so.6");
        if (library == nullptr) return loaded;
        loaded.setErrorHandler = reinterpret_cast<decltype(&XSetErrorHandler)>(
            SDL_LoadFunction(library, "XSetErrorHandler"));
        loaded.queryExtension = reinterpret_cast<decltype(&XQueryExtension)>(
            SDL_LoadFunction(library, "XQueryExtension"));
        return loaded;
    }();
    return xlib;
}

// Xlib's handler is a plain function, so what it knows is kept here.
XErrorHandler previousHandler = nullptr;
XID watchedWindow = 0;
bool windowLost = false;

int OnXError(Display* display, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && watchedWindow != 0 && error->resourceid == watchedWindow) windowLost = true;
    // Once the window is gone, what SDL still does with it and with what it
    // read from failed replies (a parent, a graphics context) fails too, until
    // the game has closed.
    if (windowLost) return 0;
    return previousHandler(display, error);
}

}  // namespace

void CatchWindowLoss() {
    const auto setErrorHandler = LoadedXlib().setErrorHandler;
    // Xlib gives its default handler back when none was set.
    if (previousHandler == nullptr && setErrorHandler != nullptr)
        previousHandler = setErrorHandler(OnXError);
}

void WatchForLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        watchedWindow = info.info.x11.window;
    }
}

bool WindowLost() { return windowLost; }

bool GlDrawnByCpu(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const auto queryExtension = LoadedXlib().queryExtension;
    if (queryExtension == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return false;
    bool gpu = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        gpu = gpu || queryExtension(info.info.x11.display, extension, &opcode, &event, &error);
    }
    return !gpu;
}

}  // namespace tinsel
