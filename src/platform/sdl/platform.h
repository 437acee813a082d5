// The game's machine on SDL2: a window, the keyboard and game controllers, the
// clock, the audio, and the player's desktop settings.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace tinsel {

// Throws std::runtime_error ("No display: ...") when there is no screen to run on.
std::unique_ptr<Platform> CreateSdlPlatform();

// An error box, with the message on stderr as well: there may be no display
// to show the box on.
void ShowErrorBox(const std::string& caption, const std::string& message);

}  // namespace tinsel
