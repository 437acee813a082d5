// The intro: a winter night under a cream band (1), the band's torn-paper
// ends (2, 3) and the seven pencil sketches that slide along it (4-10).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "draw_util.h"
#include "intro_sketches.h"
#include "modules.h"

namespace artgen {

using std::numbers::pi;
using tinsel::FirstSketchImage, tinsel::IntroBackdropImage, tinsel::IntroLeftEndImage,
    tinsel::IntroRightEndImage;

namespace {

constexpr int BandTop = 10, BandBottom = 230;  // rows 10..229
constexpr int EndWidth = 100, EndHeight = 220;
constexpr int SolidEnd = 25;  // the ends' outer columns are always whole paper
constexpr uint32_t TornShadow = 0xFFD8D0BC;

void PaintVillage(cairo_t* cr, Noise& noise) {
    // Far hills, then a row of roofs and a church, then the snow in front.
    cairo_move_to(cr, 0, 420);
    for (double x = 0; x <= 640; x += 5)
        cairo_line_to(cr, x, 424 - 14 * std::sin(x / 90 + 0.5) - 6 * std::sin(x / 31));
    cairo_line_to(cr, 640, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    SetColour(cr, 0x141C3C);
    cairo_fill(cr);
    bool steeple = false;  // one church in the village
    for (double x = -10; x < 650; x += noise.Uniform(30, 56)) {
        const double w = noise.Uniform(16, 26), h = noise.Uniform(9, 15),
                     base = 454 + noise.Uniform(-3, 3);
        const bool church = !steeple && x > 380;
        steeple = steeple || church;
        cairo_rectangle(cr, x, base - h, w, h + 40);
        cairo_move_to(cr, x - 4, base - h);
        cairo_line_to(cr, x + w / 2, base - h - w * 0.55);
        cairo_line_to(cr, x + w + 4, base - h);
        if (church) {
            cairo_rectangle(cr, x + w / 2 - 5, base - h - 30, 10, 30);
            cairo_move_to(cr, x + w / 2 - 7, base - h - 30);
            cairo_line_to(cr, x + w / 2, base - h - 56);
            cairo_line_to(cr, x + w / 2 + 7, base - h - 30);
        }
        SetColour(cr, 0x0A0F26);
        cairo_fill(cr);
        // Snow on the roof's slopes and a warm window or two, kept dim: the
        // story's gold letters scroll across the whole village.
        cairo_move_to(cr, x - 4, base - h);
        cairo_line_to(cr, x + w / 2, base - h - w * 0.55);
        cairo_line_to(cr, x + w + 4, base - h);
        SetColour(cr, 0x5A6690);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int win = noise.Int(1, 2); win > 0; --win) {
            const double wx = x + noise.Uniform(3, w - 7), wy = base - h + noise.Uniform(3, h - 5);
            cairo_pattern_t* glow =
                cairo_pattern_create_radial(wx + 2, wy + 2, 0, wx + 2, wy + 2, 6);
            AddStop(glow, 0, 0xC08038, 0.12);
            AddStop(glow, 1, 0xC08038, 0);
            cairo_set_source(cr, glow);
            cairo_arc(cr, wx + 2, wy + 2, 6, 0, 2 * pi);
            cairo_fill(cr);
            cairo_pattern_destroy(glow);
            cairo_rectangle(cr, wx, wy, 4, 4);
            SetColour(cr, 0x6A4A26);
            cairo_fill(cr);
        }
    }
    for (double x = -6; x < 646; x += noise.Uniform(14, 40)) {
        const double h = noise.Uniform(20, 40), base = 466 + noise.Uniform(-3, 5);
        cairo_move_to(cr, x, base - h);
        cairo_line_to(cr, x + h * 0.3, base);
        cairo_line_to(cr, x - h * 0.3, base);
        cairo_close_path(cr);
        SetColour(cr, 0x070B1E);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, 466);
    for (double x = 0; x <= 640; x += 5)
        cairo_line_to(cr, x, 464 + 4 * std::sin(x / 47) + 2 * std::sin(x / 13));
    cairo_line_to(cr, 640, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    SetColour(cr, 0x2A3458);
    cairo_fill(cr);
}

Picture Backdrop() {
    Canvas canvas(640, 480);
    cairo_t* cr = canvas.cr();
    Noise noise(2512);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 480);
    AddStop(sky, 0, 0x060A1E);
    AddStop(sky, 0.6, 0x0C1430);
    AddStop(sky, 1, 0x18224A);
    PaintWith(cr, sky);
    for (int s = 0; s < 160; ++s) {
        const double x = std::floor(noise.Uniform(0, 640)), y = std::floor(noise.Uniform(0, 400));
        cairo_rectangle(cr, x, y, 1, 1);
        SetColour(cr, 0xB0C0F0, noise.Uniform(0.2, 0.55));
        cairo_fill(cr);
    }
    // A thin moon low on the right, its halo faint so the story reads over it.
    cairo_pattern_t* halo = cairo_pattern_create_radial(580, 300, 6, 580, 300, 70);
    AddStop(halo, 0, 0x6070A0, 0.25);
    AddStop(halo, 1, 0x6070A0, 0);
    PaintWith(cr, halo);
    PaintCrescent(cr, 580, 300, 12, 0xB8B8A0);
    PaintVillage(cr, noise);
    // The band, and a fine gold rule above and below it.
    for (double y : {BandTop - 3.0, BandBottom + 1.0}) {
        cairo_rectangle(cr, 0, y, 640, 2);
        SetColour(cr, 0xB08838);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, BandTop, 640, BandBottom - BandTop);
    SetColour(cr, IntroCream);
    cairo_fill(cr);
    Picture picture = OpaquePicture(canvas, IntroBackdropImage);
    picture.pinned = {{IntroCream & 0xFFFFFF, 15}};
    picture.dither = true;
    return picture;
}

// A sprig of holly in pencil, like the sketches, with its berries the one spot
// of colour.
void PencilHolly(Pencil& pencil, cairo_t* cr, double x, double y, double angle, double size) {
    for (const auto& [turn, length] :
         {std::pair{-0.55, 1.0}, std::pair{0.55, 1.0}, std::pair{0.0, 0.85}}) {
        HollyLeafPath(cr, x, y, angle + turn, size * length);
        pencil.Hatch(angle + turn + 0.9, 2.4, 0.35);
        HollyLeafPath(cr, x, y, angle + turn, size * length);
        pencil.StrokePath(1.2);
        const double a = angle + turn, reach = size * length * 0.9;
        pencil.Line({x, y}, {x + reach * std::cos(a), y + reach * std::sin(a)}, 0.5);
    }
    const double r = size * 0.12;
    for (const auto& [bx, by] : {std::pair{x - r * 0.9, y + r * 0.2},
                                 std::pair{x + r * 0.9, y + r * 0.4}, std::pair{x, y - r * 0.9}}) {
        cairo_arc(cr, bx, by, r, 0, 2 * pi);
        SetColour(cr, 0xC8283A);
        cairo_fill(cr);
        pencil.Ellipse(bx, by, r, r, 0.6);
    }
}

// The left end: solid cream from the outer edge to a torn-paper edge, so
// sketches sliding under it vanish cleanly, with a pencilled sprig of holly at
// the top and bottom corners.
Picture LeftEnd() {
    Canvas holly(EndWidth, EndHeight);
    Pencil pencil(holly.cr(), 4177);
    PencilHolly(pencil, holly.cr(), 12, 14, 0.5, 24);
    PencilHolly(pencil, holly.cr(), 12, EndHeight - 14, -0.5, 24);
    Picture end = OverlayPicture(holly, IntroLeftEndImage, IntroCream, 0.35);
    // The tear wanders between the solid outer part and the middle of the end.
    Noise noise(3301);
    constexpr double Middle = SolidEnd + 34.0;
    double tear = Middle;
    for (int y = 0; y < EndHeight; ++y) {
        tear = std::clamp(tear + noise.Normal(0.9) + (Middle - tear) * 0.05, SolidEnd + 20.0,
                          SolidEnd + 48.0);
        const int edge = static_cast<int>(
            std::lround(tear + 4 * std::sin(y / 13.0) + (noise.Chance(0.12) ? 2 : 0)));
        for (int x = 0; x < EndWidth; ++x) {
            uint32_t& pixel = end.argb[static_cast<size_t>(y) * EndWidth + x];
            if (pixel != 0 || x > edge) continue;
            // The torn fibres catch a little shadow along the edge.
            pixel = x >= edge - 1 ? TornShadow : IntroCream;
        }
    }
    end.pinned = {{IntroCream & 0xFFFFFF, 15}};
    return end;
}

Picture Mirror(const Picture& source, int index) {
    Picture mirror = source;
    mirror.index = index;
    mirror.name = CataloguePicture(index).name;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            mirror.argb[static_cast<size_t>(y) * source.width + x] =
                source.argb[static_cast<size_t>(y) * source.width + (source.width - 1 - x)];
    return mirror;
}

Picture Sketch(int index, void (*draw)(Pencil&, cairo_t*)) {
    const Picture sketch = CataloguePicture(index);
    Canvas canvas(sketch.width, sketch.height);
    Pencil pencil(canvas.cr(), static_cast<uint32_t>(index * 7919));
    draw(pencil, canvas.cr());
    return OverlayPicture(canvas, index, IntroCream, 0.15);
}

}  // namespace

std::vector<Picture> DrawIntro() {
    std::vector<Picture> pictures;
    pictures.push_back(Backdrop());
    Picture left = LeftEnd();
    pictures.push_back(Mirror(left, IntroRightEndImage));
    pictures.push_back(std::move(left));
    int index = FirstSketchImage;
    for (auto* draw : {SketchManger, SketchBaby, SketchGift, SketchCalendar, SketchStomp,
                       SketchKnockedOutElf, SketchSantaHat})
        pictures.push_back(Sketch(index++, draw));
    return pictures;
}

}  // namespace artgen
