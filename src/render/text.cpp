#include "render/text.h"

#include "platform/plain_text.h"

namespace tinsel {

namespace {

constexpr int32_t GlyphWidth = 16;
constexpr int32_t NoGlyph = -1;

// The font's image for a character, after lower-casing.
int32_t GlyphImage(char character) {
    const auto code = static_cast<signed char>(character);
    if (code >= 'a' && code <= 'z') return code - 54;
    if (code >= 39 && code <= 42) return code - 16;
    if (code >= 44 && code <= 59) return code - 17;
    if (code == 33) return 22;
    return NoGlyph;
}

}  // namespace

Font NoticeFont(const RenderState& render) {
    Font font;
    for (size_t code = 0; code < font.size(); ++code) {
        const int32_t glyph = GlyphImage(Lower(static_cast<char>(code)));
        if (glyph == NoGlyph) continue;
        const Image& image = render.Images[glyph];
        Glyph& letter = font[code];
        letter.width = image.width;
        letter.height = image.height;
        letter.pixels.reserve(image.pixels.size());
        for (const uint8_t index : image.pixels) {
            const Rgb c = render.LibraryPalette[index];
            const uint32_t alpha = index == image.transparentColor ? 0 : 0xFF;
            letter.pixels.push_back(alpha << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
        }
    }
    return font;
}

void Print(RenderState& render, int32_t x, int32_t y, std::string_view text) {
    for (size_t k = 0; k < text.size(); ++k) {
        const int32_t glyph = GlyphImage(Lower(text[k]));
        if (glyph != NoGlyph) {
            Draw(*render.BackSurface, x + GlyphWidth * static_cast<int32_t>(k), y, true,
                 render.Images[glyph]);
        }
    }
}

}  // namespace tinsel
