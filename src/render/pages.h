// Showing the pages: the swap after the blank, the palette fades, the transparent colours.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "render/render_state.h"

namespace tinsel {

// Swaps the pages after the vertical blank and shows the new front one.
void Update(RenderState& render, Video& video);
// Fades the front page from the library palette to black over `steps`
// blanks, and back.
void FadeOut(RenderState& render, Video& video, int32_t steps);
void FadeIn(RenderState& render, Video& video, int32_t steps);
void SetTransparentColors(ImageSet& images);

}  // namespace tinsel
