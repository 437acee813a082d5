// The program's entry: build the platform and the game, start up, tick.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/replay_list.h"
#include "app/replay_view.h"
#include "app/run.h"
#include "app/game_replay.h"
#include "replay/replay_store.h"
#include "platform/base/memory.h"
#include "platform/sdl/platform.h"
#include "render/image_library.h"

int main(int argc, char** argv) {
    using namespace tinsel;
    const Request request = ReadCommandLine(argc, argv);
    // Asked about the game, it answers without taking the display.
    if (request == Request::Help || request == Request::Version) {
        std::fputs((request == Request::Help ? HelpText() : VersionText()).c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    const bool nosound = request == Request::PlayWithoutSound;

    // Read before the game enters the player's folder, where a relative
    // name would name another file.
    std::optional<Replay> replay;
    if (request == Request::WatchReplay) {
        const StoredReplay stored = ReadReplayFile(argv[2], ReplayVersion());
        if (!stored.ok) {
            ShowErrorBox("Tinsel", std::string(argv[2]) + " " + stored.problem + ".");
            return 1;
        }
        replay = stored.replay;
    }

    std::unique_ptr<Platform> machine;
    std::unique_ptr<ReplayPlatform> platform;
    // On the heap: its two pages alone are 600 KB, more than a small stack holds.
    std::unique_ptr<Game> game;
    try {
        machine = CreateSdlPlatform();
        platform = std::make_unique<ReplayPlatform>(*machine);
        // The game keeps its own decoded copy of every picture: what has been
        // decoded goes as the rest is read, never both whole at once.
        game = std::make_unique<Game>(
            *platform, LoadImageLibrary(EmbeddedImageLibrary(), ForgetReadOnlyPages), nosound);
        game->TinselScreenInitialize(static_cast<uint32_t>(std::time(nullptr)));
        ReturnFreeHeap();
    } catch (const std::exception& error) {
        // A game that cannot start says so and fails, rather than exiting 0.
        ShowErrorBox("Tinsel", std::string(error.what()) + ".");
        return 1;
    }
    // TINSEL_VERBOSE=1: the screens on stderr, for bench/run.
    const char* verbose = std::getenv("TINSEL_VERBOSE");
    const bool logStates = verbose != nullptr && std::string_view(verbose) == "1";
    if (replay) return WatchReplay(*platform, *game, *replay);
    return RunGameWithReplays(*platform, *game, logStates);
}
