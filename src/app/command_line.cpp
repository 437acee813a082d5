/*
 * Turns the arguments into one Request by exact, case-sensitive comparison, and builds the help
 * and version texts as strings for the caller to print.
 */
#include "app/command_line.h"

#include <string_view>

#include "screens/credits.h"

namespace tinsel {

// The count is tested before argv[1] is read, so a run without arguments plays.
Request ReadCommandLine(int argc, const char* const* argv) {
    if (argc < 2) return Request::Play;
    const std::string_view first = argv[1];
    if (first == "nosound") return Request::PlayWithoutSound;
    if (first == "--help") return Request::Help;
    if (first == "--version") return Request::Version;
    // Without a file after it, --replay falls through to Play, so WatchReplay guarantees that
    // argv[2] exists.
    if (first == "--replay" && argc >= 3) return Request::WatchReplay;
    return Request::Play;
}

// Written by hand apart from the comparisons above, so a new word has to be added in both places.
std::string HelpText() {
    return "Usage: tinsel [nosound | --help | --version]\n"
           "       tinsel --replay FILE\n"
           "A Christmas falling-block puzzle game.\n"
           "\n"
           "  nosound        play without any audio\n"
           "  --help         print this help and exit\n"
           "  --version      print the version and exit\n"
           "  --replay FILE  watch a replay (data/replays/ holds one for each high\n"
           "                 score), then exit: Escape leaves, P pauses, F plays it 4x\n"
           "\n"
           "Keys: Left and Right move, Up turns, Down pushes the piece a row down;\n"
           "P pauses, M and S switch the music and the sound effects, Escape leaves\n"
           "a game (and quits from the title), F11 or Alt+Enter switches full screen.\n"
           "Settings: $XDG_CONFIG_HOME/tinsel/settings.ini. More in tinsel(6).\n";
}

std::string VersionText() { return std::string("tinsel ") + credits::Version + "\n"; }

}  // namespace tinsel
