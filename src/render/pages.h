// Showing the pages: the flip, the fades of the palette, the transparent colours.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "render/render_state.h"

namespace tinsel {

// Swaps the pages and shows the new front one.
void Flip(RenderState& render, Video& video);
// Flip after the vertical blank.
void Update(RenderState& render, Video& video);
// Fades the front page from the library palette to black over `steps`
// blanks, and back.
void FadeOut(RenderState& render, Video& video, int32_t steps);
void FadeIn(RenderState& render, Video& video, int32_t steps);
void SetTransparentColors(ImageSet& images);

}  // namespace tinsel
