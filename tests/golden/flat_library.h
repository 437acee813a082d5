// Pictures that pin layout, not art: image i becomes a flat block of a colour
// of its own, the size of the real one, edged with the key colour along each
// side where the real picture shows it, under a palette of our own. A frame drawn
// with them shows where each image went, how it was cut and keyed, and which
// fade step the palette stood at, whatever the artwork looks like.
#pragma once

#include <cstdint>

#include "app/game.h"

namespace tinsel::golden {

// The colour of image i's block: never 0 (the erased page) nor a key colour.
uint8_t FlatColour(int32_t image);

// Replaces the game's pictures and palette; before its start-up sequence.
void UseFlatLibrary(Game& game);

}  // namespace tinsel::golden
