// The silver bauble: dark polished chrome, a mirror of the night room with a
// hard window highlight, a band of sequins that turns with it and a glint that
// sweeps over it once a loop. Darker than every other ornament, so a group of
// them reads as one block.
#include <cmath>
#include <numbers>

#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Cx = 12, Cy = 13.6, R = 8.9;
constexpr int Sequins = 6;

void Cap(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, Cx, 2.6, 1.5, 0, 2 * pi);
    cairo_set_line_width(cr, 0.9);
    SetColour(cr, 0x9AA0AE);
    cairo_stroke(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(Cx - 3, 0, Cx + 3, 0);
    AddStop(metal, 0, 0x6A7080);
    AddStop(metal, 0.3, 0xF4F6FA);
    AddStop(metal, 0.6, 0xA8AEBC);
    AddStop(metal, 1, 0x4A5060);
    cairo_rectangle(cr, Cx - 2.8, 3.8, 5.6, 2.6);
    FillWith(cr, metal);
    SetColour(cr, 0x3C4250, 0.7);  // the cap's ridges
    for (double x = Cx - 1.6; x < Cx + 2; x += 1.6) {
        cairo_rectangle(cr, x - 0.25, 3.9, 0.5, 2.4);
        cairo_fill(cr);
    }
}

void Sphere(cairo_t* cr) {
    cairo_pattern_t* shade = cairo_pattern_create_radial(Cx - 3.4, Cy - 3.8, 0.3, Cx, Cy, R);
    AddStop(shade, 0, 0xFFFFFF);
    AddStop(shade, 0.12, 0xC0CAE0);
    AddStop(shade, 0.36, 0x6C7CA4);
    AddStop(shade, 0.72, 0x2C3858);
    AddStop(shade, 1, 0x121828);
    cairo_arc(cr, Cx, Cy, R, 0, 2 * pi);
    FillWith(cr, shade);
    // The room's reflection along the lower rim.
    cairo_pattern_t* bounce = cairo_pattern_create_linear(0, Cy + 3, 0, Cy + R);
    AddStop(bounce, 0, 0x9AA4BA, 0);
    AddStop(bounce, 1, 0x9AA4BA, 0.55);
    cairo_arc(cr, Cx, Cy, R - 0.8, 0.15 * pi, 0.85 * pi);
    FillWith(cr, bounce);
}

// A band round the equator; the sequins on it turn with the ball.
void Band(cairo_t* cr, double turn) {
    cairo_save(cr);
    cairo_arc(cr, Cx, Cy, R, 0, 2 * pi);
    cairo_clip(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, Cy - 1.6, 0, Cy + 1.6);
    AddStop(band, 0, 0xB0B8C8);
    AddStop(band, 0.4, 0x4A5264);
    AddStop(band, 1, 0x222836);
    cairo_rectangle(cr, 0, Cy - 1.2, 24, 2.4);
    FillWith(cr, band);
    for (int k = 0; k < Sequins; ++k) {
        const double longitude = 2 * pi * (k + turn) / Sequins;
        const double facing = std::cos(longitude);
        if (facing <= 0.05) continue;
        const double x = Cx + R * 0.96 * std::sin(longitude);
        EllipsePath(cr, x, Cy, 0.9 * facing + 0.2, 0.9);
        SetColour(cr, Mix(0x7A8298, 0xFFFFFF, facing), 1.0);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A sparkle crossing the shaded lower half, where it shows best, faded in and
// out so the loop has no jump.
void Glint(cairo_t* cr, double t) {
    const double strength = std::pow(std::sin(pi * t), 2);
    const double x = Cx - 6.0 + 12 * t, y = Cy + 4.0 - 5.0 * t;
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, 3.2);
    AddStop(glow, 0, 0xFFFFFF, strength);
    AddStop(glow, 1, 0xFFFFFF, 0);
    cairo_save(cr);
    cairo_arc(cr, Cx, Cy, R, 0, 2 * pi);
    cairo_clip(cr);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(glow);
    SetColour(cr, 0xFFFFFF, strength);
    cairo_move_to(cr, x - 3.4, y), cairo_line_to(cr, x + 3.4, y);
    cairo_move_to(cr, x, y - 3.4), cairo_line_to(cr, x, y + 3.4);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

}  // namespace

void DrawBall(cairo_t* cr, int frame, int frameCount) {
    const double t = frame / static_cast<double>(frameCount);
    Cap(cr);
    Sphere(cr);
    Band(cr, t);
    EllipsePath(cr, Cx - 3.6, Cy - 4.2, 1.5, 1.1);  // the window's highlight
    SetColour(cr, 0xFFFFFF);
    cairo_fill(cr);
    Glint(cr, t);
}

}  // namespace artgen
