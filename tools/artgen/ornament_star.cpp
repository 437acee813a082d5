// The star: pale lemon with a white glint, turning a little to and fro on its
// thread while a gleam sweeps across it once a loop. A whole turn by one point
// would move every pixel of the points at each frame, which buzzes at this
// size; the sway moves them a fraction of that. The shading hangs in the room,
// not on the star, so the face stays put while the outline turns under it.
// Low ridges from the middle to each point give it its bevel.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Cx = 12, Cy = 12.6, Outer = 11.6, Inner = 6.0;
constexpr double Sway = 5.0 * pi / 180.0;

void StarPath(cairo_t* cr, double turn) {
    for (int k = 0; k < 10; ++k) {
        const double angle = turn + k * pi / 5 - pi / 2;
        const double r = k % 2 == 0 ? Outer : Inner;
        const double x = Cx + r * std::cos(angle), y = Cy + r * std::sin(angle);
        k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A band of light crossing the star from the top left to the bottom right,
// faded in and out so the loop has no jump.
void Gleam(cairo_t* cr, double turn, double t) {
    const double strength = std::pow(std::sin(pi * t), 2);
    const double along = -12 + 24 * t;  // across the star's diagonal
    cairo_pattern_t* band = cairo_pattern_create_linear(Cx - 9, Cy - 9, Cx + 9, Cy + 9);
    const double middle = 0.5 + along / 36;
    for (const auto& [at, alpha] :
         {std::pair{-0.08, 0.0}, std::pair{0.0, 0.7}, std::pair{0.08, 0.0}})
        AddStop(band, std::clamp(middle + at, 0.0, 1.0), 0xFFFFFF, alpha * strength);
    StarPath(cr, turn);
    FillWith(cr, band);
}

}  // namespace

void DrawStar(cairo_t* cr, int frame, int frameCount) {
    const double t = frame / static_cast<double>(frameCount);
    const double turn = Sway * std::sin(2 * pi * t);
    StarPath(cr, turn);
    cairo_pattern_t* face = cairo_pattern_create_radial(Cx - 3.5, Cy - 4.0, 0.5, Cx, Cy, Outer + 1);
    AddStop(face, 0, 0xFFFFF0);
    AddStop(face, 0.35, 0xFFF490);
    AddStop(face, 0.75, 0xF8D848);
    AddStop(face, 1, 0xE0B428);
    FillPreservingWith(cr, face);
    // The ridges, lighter on the lit half.
    cairo_save(cr);
    cairo_clip(cr);
    for (int k = 0; k < 5; ++k) {
        const double angle = turn + k * 2 * pi / 5 - pi / 2;
        cairo_move_to(cr, Cx, Cy);
        cairo_line_to(cr, Cx + Outer * std::cos(angle), Cy + Outer * std::sin(angle));
        const double lit = 0.5 - 0.5 * std::cos(angle - 1.25 * pi);
        SetColour(cr, Mix(0xFFFFFF, 0xD8A820, lit), 0.7);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Gleam(cr, turn, t);
    // A glint in the middle.
    cairo_pattern_t* glint =
        cairo_pattern_create_radial(Cx - 0.8, Cy - 0.8, 0, Cx - 0.8, Cy - 0.8, 2.6);
    AddStop(glint, 0, 0xFFFFFF, 0.95);
    AddStop(glint, 1, 0xFFFFFF, 0);
    cairo_arc(cr, Cx - 0.8, Cy - 0.8, 2.6, 0, 2 * pi);
    FillWith(cr, glint);
}

}  // namespace artgen
