// The game's bitmap font: printing on the back page, and its letters for the
// platform's notices.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"
#include "render/render_state.h"

namespace tinsel {

// 16 pixels a character; characters without a letter leave their cell empty.
void Print(RenderState& render, int32_t x, int32_t y, std::string_view text);
// The font's letters in their library colours.
Font NoticeFont(const RenderState& render);
// A picture of the library in its own colours, its key clear, for a notice.
ArgbPicture NoticePicture(const RenderState& render, int32_t image);

}  // namespace tinsel
