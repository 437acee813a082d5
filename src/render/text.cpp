/*
 * Turns characters into the font's images through one table of 256 entries, shared by both uses of
 * the font. Print draws onto the back page, while NoticeFont has NoticePicture build an ARGB copy
 * for each code that has a letter. Print lower-cases first; NoticeFont looks each code up as it
 * is.
 */
#include "render/text.h"

#include <array>

#include "catalogue/image_catalogue.h"
#include "platform/base/plain_text.h"

namespace tinsel {

namespace {

constexpr int32_t NoGlyph = -1;

// The character at position n of FontCharacters gets image FirstGlyph + n, so the two orders must
// agree; one listed twice would keep the later image.
constexpr std::array<int32_t, 256> GlyphImages = [] {
    std::array<int32_t, 256> images{};
    images.fill(NoGlyph);
    int32_t image = FirstGlyph;
    for (const char c : FontCharacters) images.at(static_cast<uint8_t>(c)) = image++;
    return images;
}();

// The font's image for a character, after lower-casing.
int32_t GlyphImage(char character) { return GlyphImages[static_cast<uint8_t>(character)]; }

}  // namespace

ArgbPicture NoticePicture(const RenderState& render, int32_t image) {
    const Image& picture = render.Images[image];
    ArgbPicture argb{picture.width, picture.height, {}};
    argb.pixels.reserve(picture.pixels.size());
    for (const uint8_t index : picture.pixels) {
        const Rgb c = render.LibraryPalette[index];
        const uint32_t alpha = index == picture.transparentColor ? 0 : 0xFF;
        // A transparent pixel keeps its palette colour; just its alpha is zero.
        argb.pixels.push_back(alpha << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
    }
    return argb;
}

Font NoticeFont(const RenderState& render) {
    Font font;
    for (size_t code = 0; code < font.size(); ++code) {
        const int32_t glyph = GlyphImage(static_cast<char>(code));
        if (glyph != NoGlyph) font[code] = NoticePicture(render, glyph);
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
