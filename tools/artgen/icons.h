// The game's desktop icons, drawn from its own ornaments on the night sky.
#pragma once

#include <string>

namespace artgen {

// The size of the window icon, also written raw as tinsel-128.argb.
constexpr int WindowIconSize = 128;

// Writes tinsel-48.png, tinsel-128.png and tinsel-256.png into the folder,
// the window icon, for Windows tinsel.ico of 16, 24, 32, 48, 64 and 256
// pixels, and tinsel-192.png and tinsel-512.png for the web page.
void WriteIcons(const std::string& folder);

}  // namespace artgen
