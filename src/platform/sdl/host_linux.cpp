// The Linux host: its timers, and the X display's GL and window loss. Its
// clock is since_start_linux.cpp's.
#include "platform/sdl/host.h"
#include "platform/settings/settings.h"

#include <SDL2/SDL_loadso.h>
#include <SDL2/SDL_version.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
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

// The Xlib calls the host makes, taken from the libX11 that SDL's X11
// driver loads for itself: the game links no X library of its own. Each is
// null where there is no libX11, and then no X display either.
struct Xlib {
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XQueryExtension) queryExtension = nullptr;
    decltype(&XPutBackEvent) putBackEvent = nullptr;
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
        loaded.putBackEvent =
            reinterpret_cast<decltype(&XPutBackEvent)>(SDL_LoadFunction(library, "XPutBackEvent"));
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

// SDL's wait takes the first unmap notice of the window in Xlib's queue: one
// of ours, put at its head, ends the wait at once. SDL asks whether the window
// is mapped first, and the answer about a window another client destroyed is
// whatever its memory held; then nothing else would end the wait. A notice
// left over is dropped with the display.
void DestroyGameWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const auto putBackEvent = LoadedXlib().putBackEvent;
    if (putBackEvent != nullptr && SDL_GetWindowWMInfo(window, &info) &&
        info.subsystem == SDL_SYSWM_X11) {
        XEvent unmapped{};
        unmapped.xunmap = {
            UnmapNotify,          0,    True, info.info.x11.display, info.info.x11.window,
            info.info.x11.window, False};
        putBackEvent(info.info.x11.display, &unmapped);
    }
    SDL_DestroyWindow(window);
}

namespace {

constexpr std::array EndingSignals = {SIGTERM, SIGINT, SIGHUP};

// The children of the thread that shows the box, made ready before it
// shows: a signal handler may only open, read and kill.
std::array<char, 64> boxChildren{};

void EndBoxAndGame(int signal) {
    const int fd = open(boxChildren.data(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        std::array<char, 256> text{};
        const ssize_t got = read(fd, text.data(), text.size() - 1);
        close(fd);
        pid_t pid = 0;
        for (ssize_t i = 0; i <= got; ++i) {
            const char c = i < got ? text[static_cast<size_t>(i)] : ' ';
            if (c >= '0' && c <= '9') {
                pid = pid * 10 + (c - '0');
                continue;
            }
            // The box has nothing to keep: the server drops its window with it.
            if (pid > 0) kill(pid, SIGKILL);
            pid = 0;
        }
    }
    // Ended as the signal ends a game: its own way, its own status.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    raise(signal);
}

}  // namespace

void WhileBoxShows(const std::function<void()>& show) {
    std::snprintf(boxChildren.data(), boxChildren.size(), "/proc/self/task/%ld/children",
                  static_cast<long>(syscall(SYS_gettid)));
    struct sigaction ending {};
    ending.sa_handler = EndBoxAndGame;
    std::array<struct sigaction, EndingSignals.size()> before{};
    for (size_t i = 0; i < EndingSignals.size(); ++i) {
        sigaction(EndingSignals[i], &ending, &before[i]);
    }
    show();
    for (size_t i = 0; i < EndingSignals.size(); ++i) {
        sigaction(EndingSignals[i], &before[i], nullptr);
    }
}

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
