// The platform's plates, drawn in the game's own letters.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/key_hints.h"
#include "platform/picture/plate.h"
#include "render/image_library.h"
#include "render/pages.h"
#include "render/render_state.h"
#include "render/text.h"

namespace tinsel {
namespace {

// Loads the embedded images into a render state, marks their transparent colours once they are in
// place, and takes the plate font from it, so the test compares plates pixel by pixel.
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
    // Sixteen spaces match the text's length, so two equally blank plates cannot pass as equal
    // text.
    EXPECT_NE(NoticePlate(font, "                ").pixels, small.pixels) << "no letter drawn";
}

// The question before leaving says what is left and names what answers it:
// the keyboard's Escape, or the pad's Back.
TEST(NoticePlate, TheQuestionBeforeLeavingFitsItsScreenAndTheHands) {
    const Font font = GamesFont();
    const Canvas game = LeavePlate(font, InputScreen::Play, false);
    const Canvas pad = LeavePlate(font, InputScreen::Play, true);
    const Canvas entry = LeavePlate(font, InputScreen::NameEntry, false);
    EXPECT_NE(game.pixels, pad.pixels);
    EXPECT_GT(entry.width, game.width);  // "leave without your high score?" is the longer
    for (const Canvas* plate : {&game, &pad, &entry}) EXPECT_LE(plate->width, ScreenWidth);
}

// The hints' lines stand whole on the picture, in either hand's words.
TEST(NoticePlate, KeyHintsFitThePicture) {
    const Font font = GamesFont();
    for (const KeyHints hints : {KeyHints::Intro, KeyHints::Title})
        for (const bool pad : {false, true}) {
            const std::string line = HintLine(hints, pad);
            EXPECT_FALSE(line.empty());
            EXPECT_LT(HintStrip(font, line).width, ScreenWidth) << line;
        }
    EXPECT_EQ(HintLine(KeyHints::None, false), "");
}

// The font has no question mark: one is made of its own letters.
TEST(NoticePlate, AQuestionMarkIsDrawn) {
    const Font font = GamesFont();
    EXPECT_NE(NoticePlate(font, "?").pixels, NoticePlate(font, " ").pixels);
}

}  // namespace
}  // namespace tinsel
