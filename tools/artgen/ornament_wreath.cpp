// The wreath: a ring of dark holly heavy with red berries, a red bow at its
// foot, turning in the frame while the bow hangs still. Leaves repeat every
// 40 degrees and berries every 120, so one loop turns it by 120 degrees.
#include <cmath>
#include <numbers>

#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Cx = 12, Cy = 11.6, Mid = 7.4;
constexpr int Leaves = 18, Clusters = 3;

void Leaf(cairo_t* cr, double angle, double radius, double lean) {
    cairo_save(cr);
    cairo_translate(cr, Cx + radius * std::cos(angle), Cy + radius * std::sin(angle));
    cairo_rotate(cr, angle + pi / 2 + lean);
    cairo_move_to(cr, -3.4, 0);
    cairo_curve_to(cr, -1.8, -2.2, 1.8, -2.2, 3.4, 0);
    cairo_curve_to(cr, 1.8, 2.2, -1.8, 2.2, -3.4, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    // Leaves on the top left catch the light.
    const double lit = 0.5 + 0.5 * std::cos(angle - 1.25 * pi);
    SetColour(cr, Mix(0x0A4A48, 0x22A09E, lit));
    cairo_fill(cr);
}

void Berries(cairo_t* cr, double angle) {
    const double x = Cx + Mid * std::cos(angle), y = Cy + Mid * std::sin(angle);
    for (int k = 0; k < 3; ++k) {
        const double a = angle + k * 2 * pi / 3;
        const double bx = x + 1.1 * std::cos(a), by = y + 1.1 * std::sin(a);
        cairo_pattern_t* berry = cairo_pattern_create_radial(bx - 0.5, by - 0.5, 0.1, bx, by, 1.45);
        AddStop(berry, 0, 0xFF8A80);
        AddStop(berry, 0.35, 0xF01828);
        AddStop(berry, 1, 0x80000A);
        cairo_arc(cr, bx, by, 1.15, 0, 2 * pi);
        FillWith(cr, berry);
    }
}

void Bow(cairo_t* cr) {
    const double x = Cx, y = Cy + Mid + 0.6;
    cairo_pattern_t* silk = cairo_pattern_create_linear(0, y - 3, 0, y + 4);
    AddStop(silk, 0, 0xD83040);
    AddStop(silk, 0.4, 0xA00616);
    AddStop(silk, 1, 0x50000A);
    cairo_set_source(cr, silk);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x, y);  // a tail
        cairo_line_to(cr, x + side * 1.6, y + 4.4);
        cairo_line_to(cr, x + side * 3.2, y + 3.6);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_move_to(cr, x, y);  // a loop
        cairo_curve_to(cr, x + side * 2.5, y - 4.2, x + side * 5.8, y - 2.2, x + side * 4.6,
                       y + 0.4);
        cairo_curve_to(cr, x + side * 3.8, y + 1.6, x + side * 1.8, y + 1.0, x, y);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(silk);
    EllipsePath(cr, x, y, 1.3, 1.2);
    SetColour(cr, 0xA80616);
    cairo_fill(cr);
    EllipsePath(cr, x - 3.2, y - 1.3, 1.0, 0.55);  // sheen on the left loop
    SetColour(cr, 0xFFB0A8, 0.8);
    cairo_fill(cr);
}

}  // namespace

void DrawWreath(cairo_t* cr, int frame, int frameCount) {
    const double turn = (2 * pi / 3) * frame / frameCount;
    cairo_new_path(cr);
    cairo_arc(cr, Cx, Cy, Mid + 2.6, 0, 2 * pi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, Cx, Cy, Mid - 2.6, 2 * pi, 0);
    SetColour(cr, 0x083C38);
    cairo_fill(cr);
    for (int k = 0; k < Leaves; ++k) {
        const double angle = turn + k * 2 * pi / Leaves;
        Leaf(cr, angle, Mid + (k % 2 == 0 ? 1.5 : -1.3), k % 2 == 0 ? 0.45 : -0.45);
    }
    for (int k = 0; k < Clusters; ++k) Berries(cr, turn + (k + 0.5) * 2 * pi / Clusters);
    Bow(cr);
}

}  // namespace artgen
