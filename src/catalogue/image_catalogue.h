// The image library's table of contents, one for the game and the art
// generator: each of the 246 images' place, name, size and key, with the
// font's characters and the block types' animations that fill most of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tinsel {

constexpr int32_t ImageCount = 246;

// How a picture's background is keyed in the library.
enum class ImageKey : uint8_t {
    None,      // opaque picture, every pixel a colour
    Black17,   // block frames: transparent pixels are index 17
    Green250,  // overlays: transparent pixels are index 250
};
constexpr uint8_t BlackKey = 17, GreenKey = 250;

// A name as the library holds it, at most 11 characters.
class ImageName {
public:
    constexpr ImageName() = default;
    // Implicit, so that the catalogue reads as literals.
    constexpr ImageName(const char* text) {
        while (*text != '\0') *this += *text++;
    }
    constexpr ImageName& operator+=(char c) {
        text_.at(size_++) = c;
        return *this;
    }
    constexpr std::string_view View() const { return {text_.data(), size_}; }

private:
    std::array<char, 11> text_{};
    size_t size_ = 0;
};

struct CatalogueEntry {
    ImageName name;
    int32_t width = 0, height = 0;
    ImageKey key = ImageKey::None;
};

// Images 0 .. 21, each one of its kind, by the numbers the game and artgen
// name them by.
constexpr int32_t CaptionImage = 0, IntroBackdropImage = 1, IntroLeftEndImage = 2,
                  IntroRightEndImage = 3, FirstSketchImage = 4, LastSketchImage = 10,
                  BackdropImage = 11, LogoImage = 12, ScreenImage = 13, PlayfieldImage = 14,
                  LevelImage = 15, PreviewImage = 16, ScoreImage = 17, SnowFlakeImage = 18,
                  CurtainImage = 19, HiScoreBanner = 20, GameOverBanner = 21;
constexpr std::array<CatalogueEntry, 22> SinglePictures = {{
    {"first", 122, 19, ImageKey::None},         {"intro", 640, 480, ImageKey::None},
    {"i_left", 100, 220, ImageKey::Green250},   {"i_right", 100, 220, ImageKey::Green250},
    {"i_manger", 304, 200, ImageKey::Green250}, {"i_baby", 265, 200, ImageKey::Green250},
    {"i_gift", 299, 200, ImageKey::Green250},   {"i_calend", 266, 200, ImageKey::Green250},
    {"i_stomp", 193, 200, ImageKey::Green250},  {"i_koelf", 191, 200, ImageKey::Green250},
    {"i_hat", 210, 200, ImageKey::Green250},    {"EmptyPF", 640, 480, ImageKey::None},
    {"Logo", 540, 286, ImageKey::Green250},     {"Screen", 640, 480, ImageKey::None},
    {"Playfld", 240, 432, ImageKey::None},      {"Level", 32, 40, ImageKey::None},
    {"Preview", 48, 48, ImageKey::None},        {"Score", 128, 40, ImageKey::None},
    {"SnwFlake", 2, 2, ImageKey::None},         {"Snowwall", 240, 432, ImageKey::Green250},
    {"HiScore", 494, 270, ImageKey::Green250},  {"GameOver", 500, 106, ImageKey::Green250},
}};

// The bitmap font, one image a character from image FirstGlyph on.
constexpr std::string_view FontCharacters = "!'()*,-./0123456789:;abcdefghijklmnopqrstuvwxyz";
constexpr auto FirstGlyph = static_cast<int32_t>(SinglePictures.size());
constexpr int32_t GlyphWidth = 16, GlyphHeight = 36;

// The block types' animations, in the order of the game's block types.
struct OrnamentType {
    std::string_view prefix;
    int32_t firstImage;
    int32_t frameCount;
};
constexpr std::array<OrnamentType, 8> OrnamentTypes = {{
    {"ball", 69, 17},
    {"bell", 86, 26},
    {"cndl", 112, 19},
    {"crkr", 131, 30},
    {"gift", 161, 16},
    {"snow", 177, 16},
    {"star", 193, 17},
    {"wrth", 210, 36},
}};
constexpr int32_t OrnamentSize = 24;

// "ball0000" for frame 0 of the ball.
constexpr ImageName FrameName(const OrnamentType& type, int32_t frame) {
    ImageName name;
    for (const char c : type.prefix) name += c;
    for (int32_t unit = 1000; unit > 0; unit /= 10)
        name += static_cast<char>('0' + frame / unit % 10);
    return name;
}

namespace catalogue_detail {

constexpr bool OrnamentsFollowTheFont() {
    int32_t next = FirstGlyph + static_cast<int32_t>(FontCharacters.size());
    for (const OrnamentType& type : OrnamentTypes) {
        if (type.firstImage != next) return false;
        next += type.frameCount;
    }
    return next == ImageCount;
}
static_assert(OrnamentsFollowTheFont(), "the images run on without a gap to ImageCount");

constexpr std::array<CatalogueEntry, ImageCount> Build() {
    std::array<CatalogueEntry, ImageCount> entries{};
    size_t at = 0;
    for (const CatalogueEntry& picture : SinglePictures) entries.at(at++) = picture;
    for (const char c : FontCharacters) {
        ImageName name("font_");
        name += c;
        entries.at(at++) = {name, GlyphWidth, GlyphHeight, ImageKey::Green250};
    }
    for (const OrnamentType& type : OrnamentTypes)
        for (int32_t frame = 0; frame < type.frameCount; ++frame)
            entries.at(at++) = {FrameName(type, frame), OrnamentSize, OrnamentSize,
                                ImageKey::Black17};
    return entries;
}

}  // namespace catalogue_detail

// All 246 entries, by index.
constexpr std::array<CatalogueEntry, ImageCount> ImageCatalogue = catalogue_detail::Build();

// The index the game keys image `index` by: the overlays' green, else black 17
// (the opaque pictures are drawn unkeyed).
constexpr uint8_t TransparentColor(int32_t index) {
    return ImageCatalogue.at(static_cast<size_t>(index)).key == ImageKey::Green250 ? GreenKey
                                                                                   : BlackKey;
}

}  // namespace tinsel
