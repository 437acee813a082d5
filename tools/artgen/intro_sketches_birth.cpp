// The intro's story, continued: the baby and the calendar that says it all.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "font_file.h"
#include "intro_sketches.h"
#include "modules.h"

namespace artgen {

using std::numbers::pi;

namespace {}  // namespace

void SketchBaby(Pencil& pencil, cairo_t* cr) {
    GroundShadow(pencil, cr, 133, 195, 110);
    // The manger, close up.
    Polygon(cr, {{22, 128}, {243, 128}, {228, 176}, {37, 176}});
    pencil.Hatch(-0.7, 4, 0.55);
    pencil.Line({20, 128}, {245, 128}, 1.6);
    pencil.Line({37, 176}, {228, 176}, 1.6);
    pencil.Line({22, 128}, {37, 176}, 1.4);
    pencil.Line({243, 128}, {228, 176}, 1.4);
    for (double y : {142.0, 158.0}) pencil.Curve({32, y}, {90, y - 2}, {170, y + 2}, {236, y}, 0.6);
    pencil.Line({46, 176}, {38, 196}, 1.4);
    pencil.Line({220, 176}, {228, 196}, 1.4);
    Straw(pencil, 24, 240, 128, 50);
    // The swaddled bundle, shaded along its underside, its wraps curving round it.
    auto bundle = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 96, 84);
        cairo_curve_to(cr, 150, 66, 214, 76, 222, 102);
        cairo_curve_to(cr, 228, 124, 170, 134, 104, 130);
        cairo_close_path(cr);
    };
    bundle();
    SetColour(cr, IntroCream);
    cairo_fill(cr);
    bundle();
    cairo_save(cr);
    cairo_clip(cr);
    Polygon(cr, {{96, 106}, {230, 96}, {230, 140}, {96, 140}});
    pencil.Hatch(0.35, 3.2, 0.45);
    Polygon(cr, {{96, 122}, {230, 114}, {230, 140}, {96, 140}});
    pencil.Hatch(-0.6, 3, 0.45);
    cairo_restore(cr);
    pencil.Curve({96, 84}, {150, 66}, {214, 76}, {222, 102}, 1.5);
    pencil.Curve({222, 102}, {228, 124}, {170, 134}, {104, 130}, 1.5);
    pencil.Curve({130, 78}, {150, 96}, {146, 118}, {136, 132}, 1.0);
    pencil.Curve({166, 74}, {186, 94}, {182, 118}, {172, 132}, 1.0);
    pencil.Curve({200, 80}, {214, 96}, {212, 114}, {206, 126}, 0.9);
    // A corner of the blanket folded back over the top.
    Polygon(cr, {{152, 74}, {164, 90}, {178, 78}});
    pencil.Hatch(0.9, 2, 0.45);
    pencil.Stroke({{152, 74}, {164, 90}, {178, 78}}, 1.0);
    // Straw tucked in round him, in front of the bundle.
    Straw(pencil, 100, 220, 132, 22);
    // The hood and the sleeping face, the hood hiding the bundle's end.
    Erase(cr, EllipsePoints(80, 98, 34, 33));
    pencil.Stroke(EllipsePoints(80, 98, 34, 33, pi * 0.75, pi * 2.25), 1.4);
    pencil.Ellipse(80, 100, 25, 24, 1.3);
    pencil.Stroke(EllipsePoints(70, 96, 5, 3, 0.2, pi - 0.2), 1.1);
    pencil.Stroke(EllipsePoints(90, 96, 5, 3, 0.2, pi - 0.2), 1.1);
    pencil.Stroke(EllipsePoints(80, 108, 5, 3, 0.3, pi - 0.3), 1.0);
    pencil.Curve({79, 100}, {77, 103}, {79, 104}, {82, 103}, 0.8);
    for (double cx : {64.0, 96.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, 106, 5, 0, 2 * pi);
        pencil.Hatch(0.8, 2, 0.4);
    }
    pencil.Curve({78, 78}, {70, 70}, {84, 66}, {86, 74}, 1.0);
    // A little glow about the head.
    for (int ray = 0; ray < 7; ++ray) {
        const double a = pi * (1.1 + 0.13 * ray);
        pencil.Line({80 + std::cos(a) * 42, 98 + std::sin(a) * 42},
                    {80 + std::cos(a) * 52, 98 + std::sin(a) * 52}, 0.8);
    }
}

void SketchCalendar(Pencil& pencil, cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 133, 106);
    cairo_rotate(cr, -0.035);
    cairo_translate(cr, -133, -106);
    // The hanging string and the nail.
    pencil.Line({134, 8}, {62, 22}, 0.8);
    pencil.Line({134, 8}, {206, 22}, 0.8);
    pencil.Ellipse(134, 7, 3, 3, 1.3);
    // Shadow on the wall, then the page.
    Polygon(cr, {{222, 28}, {228, 28}, {228, 198}, {52, 198}, {52, 192}, {222, 192}});
    pencil.Hatch(0.8, 2.5, 0.5);
    pencil.Line({46, 22}, {222, 22}, 1.5);
    pencil.Line({222, 22}, {222, 192}, 1.5);
    pencil.Line({222, 192}, {46, 192}, 1.5);
    pencil.Line({46, 192}, {46, 22}, 1.5);
    // The month's band, hatched dark around letters left blank.
    cairo_new_path(cr);
    cairo_rectangle(cr, 47, 23, 174, 34);
    AddTextPath(cr, SerifBold, 25, "DECEMBER", 134, 50);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    pencil.Hatch(0.7, 2.2, 0.55);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    AddTextPath(cr, SerifBold, 25, "DECEMBER", 134, 50);
    pencil.StrokePath(0.8);
    pencil.Line({46, 57}, {222, 57}, 1.2);
    for (int ring = 0; ring < 8; ++ring) pencil.Ellipse(60 + ring * 21.5, 22, 3, 7, 1.1);
    // Days of the week and the grid of dates; the month starts on a Tuesday.
    const double left = 52, top = 72, cellW = 164.0 / 7, cellH = 23;
    const char* days = "MTWTFSS";
    for (int d = 0; d < 7; ++d) {
        cairo_new_path(cr);
        AddTextPath(cr, SerifBold, 9, std::string(1, days[d]), left + cellW * (d + 0.5), 68);
        SetColour(cr, 0x404044, 0.85);
        cairo_fill(cr);
    }
    for (int row = 0; row <= 5; ++row)
        pencil.Line({left, top + cellH * row}, {left + cellW * 7, top + cellH * row}, 0.55);
    for (int col = 0; col <= 7; ++col)
        pencil.Line({left + cellW * col, top}, {left + cellW * col, top + cellH * 5}, 0.55);
    for (int day = 1; day <= 31; ++day) {
        const int col = day % 7, row = day / 7;
        cairo_new_path(cr);
        AddTextPath(cr, SerifBold, 11, std::to_string(day), left + cellW * col + 11,
                    top + cellH * row + 15);
        SetColour(cr, 0x38383C, 0.9);
        cairo_fill(cr);
    }
    // The day that matters, ringed twice in a hurry.
    constexpr int Day = 25, DayColumn = Day % 7, DayRow = Day / 7;
    const double cx = left + cellW * (DayColumn + 0.5), cy = top + cellH * (DayRow + 0.5) - 1;
    pencil.Stroke(EllipsePoints(cx, cy, 17, 14, -0.3, 2 * pi + 0.6), 2.0);
    pencil.Stroke(EllipsePoints(cx + 1, cy, 19, 13, 0.4, 2 * pi + 0.2), 1.2);
    // The lower corner curls up.
    pencil.Curve({196, 192}, {208, 186}, {216, 178}, {222, 166}, 1.1);
    cairo_restore(cr);
}

}  // namespace artgen
