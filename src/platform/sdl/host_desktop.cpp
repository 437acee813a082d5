// What the desktop hosts, Linux and Windows, do alike.
#include "platform/sdl/host.h"

namespace tinsel {

// Locks of rectangles are cheap here, and the changes are a small part of a frame.
bool SendsWholePages() { return false; }

bool ClosesSilentSound() { return true; }

// A desktop plays sound from the start.
void WaitUntilSoundMayStart() {}

int WaitEventTimeout(SDL_Event* event, int milliseconds) {
    return SDL_WaitEventTimeout(event, milliseconds);
}

bool PageScalesWindow() { return false; }

// The program ends with the session.
void SessionEnded() {}

// Nothing outside the game watches its ticks here.
void ReportTick(InputScreen) {}

}  // namespace tinsel
