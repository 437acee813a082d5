// The play screen: the panels, the field, the pieces, the snow, the curtain.
#pragma once

#include "game/playfield.h"
#include "game/random.h"
#include "platform/platform.h"
#include "render/render_state.h"

namespace tinsel {

// What the state of play puts on the field besides its blocks.
enum class PlayScreenLayer {
    None,
    FallingPiece,  // the piece under control
    Removal,       // the marked blocks wearing away
    Curtain,       // the curtain rising over a lost game
};

// What the drawing of a frame found at its end.
enum class PlayScreenEnd { None, RemovalWornAway, CurtainUp };

// The panels of the play screen on both pages.
void DrawDisplay(RenderState& render, Video& video);
// Draws a frame and shows it. The snow drifts by random draws; a removal
// counts its ShrinkStep here, and the curtain its offset.
PlayScreenEnd DrawPlayfield(RenderState& render, Video& video, Random& random, Playfield& field,
                            PlayScreenLayer layer);

}  // namespace tinsel
