// The platform's plates, drawn in the game's own letters.
#include <gtest/gtest.h>

#include <memory>

#include "platform/picture/plate.h"
#include "render/image_library.h"
#include "render/pages.h"
#include "render/render_state.h"
#include "render/text.h"

namespace tinsel {
namespace {

Font GamesFont() {
    ImageLibrary library = LoadImageLibrary(EmbeddedImageLibrary());
    auto render = std::make_unique<RenderState>();
    render->LibraryPalette = library.palette;
    for (size_t i = 0; i < render->Images.size(); ++i)
        render->Images[i] = std::move(library.images[i]);
    SetTransparentColors(render->Images);
    return NoticeFont(*render);
}

TEST(NoticePlate, CapitalsAreDrawnAsTheirSmallLetters) {
    const Font font = GamesFont();
    const Canvas small = NoticePlate(font, "full screen: f11");
    EXPECT_EQ(NoticePlate(font, "Full Screen: F11").pixels, small.pixels);
    EXPECT_NE(NoticePlate(font, "                ").pixels, small.pixels) << "no letter drawn";
}

}  // namespace
}  // namespace tinsel
