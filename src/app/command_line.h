// What the program's first argument asks for. Only the first counts, and only
// when it is exactly one of the words below; anything else plays.
#pragma once

#include <string>

namespace tinsel {

enum class Request { Play, PlayWithoutSound, Help, Version, WatchReplay };

// WatchReplay: "--replay FILE", the file the second argument.
Request ReadCommandLine(int argc, const char* const* argv);

// The texts --help and --version print.
std::string HelpText();
std::string VersionText();

}  // namespace tinsel
