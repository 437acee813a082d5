// Removing a file the game kept, such as a replay whose entry has left the
// table: on a web page its copy in the browser's storage goes with it.
#pragma once

#include <filesystem>

namespace tinsel {

// Removes the name itself (a link, never what it names). Throws
// std::system_error when it cannot.
void RemoveKeptFile(const std::filesystem::path& file);

}  // namespace tinsel
