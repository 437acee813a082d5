// The Windows host: its timer resolution, its clock, and the player's folder
// in the user's application data, which the game fills itself.
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/data_files.h"
#include "platform/files/data_refresh.h"
#include "platform/sdl/host.h"

namespace tinsel {

namespace {

namespace fs = std::filesystem;

// SDL's paths are UTF-8; Windows' own are wide.
fs::path SdlPath(char* (*get)(), const char* what) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(get(), SDL_free);
    if (!path) throw std::runtime_error(std::string("no ") + what + ": " + SDL_GetError());
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(path.get())));
}

// %APPDATA%\Tinsel\ .
fs::path PlayersFolder() {
    return SdlPath([] { return SDL_GetPrefPath("", "Tinsel"); }, "folder for the player's files");
}

int64_t Milliseconds(const FILETIME& time) {
    ULARGE_INTEGER ticks;  // 100 ns each
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    return static_cast<int64_t>(ticks.QuadPart / 10'000);
}

// Started from inside a zip, the .exe stands alone in an archive tool's
// temporary folder, or a partial copy lacks some of data\: the player is told
// what to do, not only which file is missing.
void CheckGameData(const fs::path& data) {
    std::vector<std::string> names;
    for (int32_t k = 0; k < SampleCount; ++k) names.push_back(SampleFile(Sample{k}));
    for (int32_t n = 0; n < SongCount; ++n) {
        names.push_back(SongFile(Song{n}));
        names.push_back(SongRenderPath(names.back()));
    }
    for (const std::string& name : names) {
        std::error_code error;
        if (fs::is_regular_file(data / name, error)) continue;
        throw std::runtime_error(
            "Tinsel cannot find its data: " + (data / name).string() +
            " is missing.\n\nIf you opened the game inside its zip file, extract all files "
            "first (right-click the zip file, then Extract All), and start tinsel.exe from "
            "the folder they were extracted to");
    }
}

}  // namespace

// There is no launcher: the game copies its samples, songs and renders beside
// the player's scores itself, and plays there.
void EnterPlayersFolder() {
    const fs::path folder = PlayersFolder();
    const fs::path game = SdlPath(SDL_GetBasePath, "folder of the game");
    CheckGameData(game / "data");
    RefreshGameData(game / "data", folder / "data");
    fs::current_path(folder);
}

std::filesystem::path SettingsFile() { return PlayersFolder() / "settings.ini"; }

// Windows' sleeps are whole milliseconds on a clock of their own, and may end
// a little before the steady clock's deadline: each is rounded up, and
// repeated until the deadline has passed.
void SleepUntil(SteadyTime deadline) {
    using std::chrono::steady_clock;
    for (auto now = steady_clock::now(); now < deadline; now = steady_clock::now()) {
        Sleep(static_cast<DWORD>(
            std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count()));
    }
}

// Windows' timers tick every 15.6 ms unless asked for 1 ms: a tick's pause
// would be late by most of a frame.
void PrepareTimers() { timeBeginPeriod(1); }

int64_t MillisecondsSinceStart() {
    FILETIME created, exited, kernel, user, now;
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user) == 0) return -1;
    GetSystemTimeAsFileTime(&now);
    return Milliseconds(now) - Milliseconds(created);
}

// Windows draws with Direct3D, whose choice SDL makes well.
bool GlDrawnByCpu(SDL_Window*) { return false; }

// A window closed by another program sends the game its close: SDL's quit event.
void CatchWindowLoss() {}
void WatchForLoss(SDL_Window*) {}
bool WindowLost() { return false; }
void DestroyGameWindow(SDL_Window* window) { SDL_DestroyWindow(window); }

// The box is the system's own, shown by this process.
void WhileBoxShows(const std::function<void()>& show) { show(); }

}  // namespace tinsel
