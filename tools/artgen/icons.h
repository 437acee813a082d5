// The game's desktop icons, drawn from its own ornaments on the night sky.
#pragma once

#include <string>

namespace artgen {

// Writes tinsel-48.png, tinsel-128.png and tinsel-256.png into the folder.
void WriteIcons(const std::string& folder);

}  // namespace artgen
