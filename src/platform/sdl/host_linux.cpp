// The Linux host: its timers, its clock, and the X display's GL and window loss.
#include "platform/sdl/host.h"
#include "platform/read_file.h"
#include "platform/settings.h"

#include <SDL2/SDL_loadso.h>
#include <SDL2/SDL_version.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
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

// To the kernel's clock tick (10 ms) and never less.
int64_t MillisecondsSinceStart() {
    const std::string stat = ReadBoundedFile("/proc/self/stat", 4096).bytes;
    // The start is field 22, the 20th after the name's closing parenthesis.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    // Each step starts on a character that is not the end, so field + 1 is in the string.
    const char* field = stat.c_str() + nameEnd;
    for (int k = 0; k < 20 && field != nullptr; ++k) field = std::strchr(field + 1, ' ');
    if (field == nullptr) return -1;
    const int64_t startMs = std::strtoll(field, nullptr, 10) * 1000 / sysconf(_SC_CLK_TCK);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000 - startMs;
}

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
