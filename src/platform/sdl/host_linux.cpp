// The Linux host: its timers, and the X display's GL and window loss. Its
// clock is since_start_linux.cpp's.
#include "platform/sdl/host.h"
#include "platform/settings.h"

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

// SDL's own libX11 (the game links no X library itself), loaded once for the
// program's life: the error handler lives in it. Null where there is none.
void* X11Library() {
    static void* const library = SDL_LoadObject("libX11.so.6");
    return library;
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
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    void* x11 = X11Library();
    const auto set =
        x11 ? reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(x11, "XSetErrorHandler"))
            : nullptr;
    // Xlib gives its default handler back when none was set.
    if (set != nullptr && previousHandler == nullptr) previousHandler = set(OnXError);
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
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    void* x11 = X11Library();
    using QueryExtension = Bool (*)(Display*, const char*, int*, int*, int*);
    const auto query =
        x11 ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension")) : nullptr;
    bool gpu = query == nullptr;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        gpu = gpu || query(info.info.x11.display, extension, &opcode, &event, &error);
    }
    return !gpu;
}

}  // namespace tinsel
