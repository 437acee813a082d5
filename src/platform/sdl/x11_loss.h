// The Linux host's watch for the loss of the game's X window (host.h's
// WatchForLoss), for what else the game makes on the window.
#pragma once

namespace tinsel {

// An X resource that lives on the watched window and is freed with it: an
// error of `lostCode` naming it means the window's loss too.
void WatchWithWindow(unsigned long resource, int lostCode);

}  // namespace tinsel
