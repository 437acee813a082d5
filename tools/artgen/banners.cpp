// The title logo (12) and the banners of the name-entry (20) and game-over (21)
// screens: festive gold lettering dressed with holly, bells and tinsel.
#include "banner_parts.h"
#include <tuple>

#include "modules.h"

namespace artgen {

using tinsel::GameOverBanner, tinsel::HiScoreBanner, tinsel::LogoImage;

namespace {

// The shared last step of the three banners, which gives them the same backdrop and weight.
Picture Finish(Canvas& canvas, int index) {
    Picture picture = OverlayPicture(canvas, index, TextBackdrop, 0.35);
    picture.weight = 1.5;
    return picture;
}

Picture Logo() {
    // The size must equal the logo's catalogue entry, or BuildLibrary rejects the picture.
    Canvas canvas(540, 286);
    cairo_t* cr = canvas.cr();
    Noise noise(1224);
    // Two swags of tinsel behind the letters' feet, baubles where they meet.
    PaintTinsel(cr, noise, {22, 150}, {270, 168}, 48, 9);
    // Starts where the first swag ends, so the two meet behind the middle bauble. Both draw from
    // one noise in turn, so changing the first swag changes this one too.
    PaintTinsel(cr, noise, {270, 168}, {518, 150}, 48, 9);
    for (const auto& [x, top, colour] :
         {std::tuple{22.0, 150.0, 0xC01828u}, std::tuple{270.0, 168.0, 0x2050C0u},
          std::tuple{518.0, 150.0, 0xC01828u}}) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, top + 54);
        SetColour(cr, 0xE8C060);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The ring's top lies 52 below the swag's end and the thread is 54 long, so no gap shows.
        // An angle of 6.3 is just over a full turn.
        cairo_arc(cr, x, top + 68, 16, 0, 6.3);
        SetColour(cr, 0x000000);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        PaintBauble(cr, x, top + 68, 15, colour);
    }
    // Centred on the canvas, 270 of 540. The arch of 18 raises the middle of the baseline from 200
    // to 182.
    PaintFestiveWord(cr, {"TINSEL", 480, 190, 270, 200, 1.45, 18});
    PaintHolly(cr, 46, 52, -2.2, 40);
    PaintHolly(cr, 500, 58, -0.9, 42);
    for (const auto& [x, y, r] : {std::tuple{150.0, 30.0, 9.0}, std::tuple{330.0, 20.0, 11.0},
                                  std::tuple{420.0, 44.0, 7.0}, std::tuple{96.0, 210.0, 8.0},
                                  std::tuple{452.0, 214.0, 9.0}, std::tuple{236.0, 52.0, 6.0}})
        PaintSparkle(cr, x, y, r);
    return Finish(canvas, LogoImage);
}

Picture HiScore() {
    Canvas canvas(494, 270);
    cairo_t* cr = canvas.cr();
    Noise noise(2512);
    PaintTinsel(cr, noise, {20, 196}, {474, 196}, 44, 8);
    // At most 300 wide about 247, the upper word spans 97 to 397. That leaves room for the bells,
    // whose mouths reach from 23 to 93 and from 401 to 471 before they swing.
    PaintFestiveWord(cr, {"HIGH", 300, 120, 247, 114, 1.0, 8});
    PaintFestiveWord(cr, {"SCORE!", 430, 120, 247, 226, 1.0, 0});
    // A pair of bells either side, hung from holly.
    PaintBell(cr, 58, 34, 70, 0.25);
    PaintBell(cr, 436, 34, 70, -0.25);
    // Painted after the bells, so the leaves cover the points they hang from.
    PaintHolly(cr, 58, 32, -1.57, 34);
    PaintHolly(cr, 436, 32, -1.57, 34);
    for (const auto& [x, y, r] : {std::tuple{130.0, 18.0, 8.0}, std::tuple{370.0, 22.0, 9.0},
                                  std::tuple{30.0, 150.0, 7.0}, std::tuple{466.0, 140.0, 8.0}})
        PaintSparkle(cr, x, y, r);
    return Finish(canvas, HiScoreBanner);
}

Picture GameOver() {
    Canvas canvas(500, 106);
    cairo_t* cr = canvas.cr();
    Noise noise(3112);
    PaintTinsel(cr, noise, {40, 66}, {460, 66}, 24, 7);
    PaintFestiveWord(cr, {"GAME OVER", 372, 80, 250, 88, 1.3, 0});
    // The word spans 64 to 436 at most, so the berries at 44 and 456 sit just outside its ends.
    PaintHollySpray(cr, 44, 56, -3.14, 38);
    PaintHollySpray(cr, 456, 56, 0, 38);
    PaintSparkle(cr, 120, 16, 7);
    PaintSparkle(cr, 388, 14, 8);
    return Finish(canvas, GameOverBanner);
}

}  // namespace

std::vector<Picture> DrawBanners() { return {Logo(), HiScore(), GameOver()}; }

}  // namespace artgen
