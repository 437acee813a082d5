// Turning a page into the texture's pixels, whole or only where it changed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/video.h"

namespace tinsel {
namespace {

TEST(PresentTest, ConvertingOnlyTheChangesGivesTheWholeConversion) {
    Palette palette;
    for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    const ColourTable colours = ArgbColours(palette);
    EXPECT_EQ(colours[1], 0xFF01FE00u);

    PagePixels shown{}, page{};
    // A pitch wider than a row, as textures may have.
    constexpr int Pitch = (ScreenWidth + 8) * 4;
    std::vector<uint32_t> texture(static_cast<size_t>(Pitch / 4) * ScreenHeight, 0xDEADBEEF);
    ConvertPage(shown, colours, texture.data(), Pitch);

    // Changes at span edges, a lone pixel, and the page's last pixel.
    for (size_t i : {size_t{0}, size_t{15}, size_t{16}, size_t{640 * 100 + 333}, page.size() - 1}) {
        page[i] = static_cast<uint8_t>(i % 251 + 1);
    }
    const int changed = ConvertChanges(page, colours, shown, texture.data(), Pitch);
    EXPECT_EQ(changed, 4);  // pixels 0 and 15 share a span
    EXPECT_EQ(shown, page);

    std::vector<uint32_t> whole(texture.size(), 0xDEADBEEF);
    ConvertPage(page, colours, whole.data(), Pitch);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const size_t at = static_cast<size_t>(y) * (Pitch / 4) + x;
            ASSERT_EQ(texture[at], whole[at]) << x << "," << y;
        }
    }
    EXPECT_EQ(ConvertChanges(page, colours, shown, texture.data(), Pitch), 0);
}

}  // namespace
}  // namespace tinsel
