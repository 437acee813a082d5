// The bell: copper orange, broad enough to fill its cell, swinging from its loop. The swing back
// passes through exactly the frames of the swing out, so the way back is drawn from the same
// angles.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double PivotX = 12, PivotY = 2.9;
constexpr double Swing = 13.0 * pi / 180.0;
constexpr double Wide = 1.22, Tall = 1.06;  // the drawing's scale in the cell

// Bell outline in its own frame: pivot at the origin, mouth downwards.
void BellPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 1.4);
    cairo_curve_to(cr, 3.2, 1.4, 4.4, 3.6, 4.5, 7.5);
    cairo_curve_to(cr, 4.6, 11.5, 5.6, 13.6, 7.2, 15.2);
    cairo_curve_to(cr, 7.6, 15.8, 7.4, 16.6, 6.6, 16.8);
    cairo_curve_to(cr, 2.5, 17.8, -2.5, 17.8, -6.6, 16.8);
    cairo_curve_to(cr, -7.4, 16.6, -7.6, 15.8, -7.2, 15.2);
    cairo_curve_to(cr, -5.6, 13.6, -4.6, 11.5, -4.5, 7.5);
    cairo_curve_to(cr, -4.4, 3.6, -3.2, 1.4, 0, 1.4);
    cairo_close_path(cr);
}

// A few broad flat tones across the bell, so each lands on one palette entry
// instead of breaking up into a mottle of near neighbours.
void Body(cairo_t* cr) {
    constexpr struct {
        double from;
        uint32_t rgb;
    } Tones[] = {
        {0.0, 0xA84A14}, {0.1, 0xF48C3C},  {0.2, 0xFFB468},  {0.3, 0xFFE0C0},
        {0.4, 0xFFB468}, {0.62, 0xFC9444}, {0.82, 0xD46C28}, {0.92, 0x9A4410},
    };
    cairo_pattern_t* metal = cairo_pattern_create_linear(-7.5, 0, 7.5, 0);
    for (size_t k = 0; k < std::size(Tones); ++k) {
        const double to = k + 1 < std::size(Tones) ? Tones[k + 1].from : 1.0;
        AddStop(metal, Tones[k].from, Tones[k].rgb);
        AddStop(metal, to, Tones[k].rgb);
    }
    BellPath(cr);
    FillWith(cr, metal);
    // The raised rim above the mouth.
    cairo_move_to(cr, -6.2, 14.4);
    cairo_curve_to(cr, -2.5, 15.4, 2.5, 15.4, 6.2, 14.4);
    cairo_set_line_width(cr, 0.9);
    SetColour(cr, 0xFFD0A0, 0.9);
    cairo_stroke(cr);
    // The mouth, open underneath.
    EllipsePath(cr, 0, 16.9, 5.4, 0.9);
    SetColour(cr, 0x4A1A00);
    cairo_fill(cr);
}

void Loop(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1.4, 0, 2 * pi);
    cairo_set_line_width(cr, 0.85);
    SetColour(cr, 0xF08A40);
    cairo_stroke(cr);
}

}  // namespace

void DrawBell(cairo_t* cr, int frame, int frameCount) {
    // Frames 0..half swing out, the rest retrace them: frame half + k is half - k.
    const int half = frameCount / 2;
    const int step = frame <= half ? frame : frameCount - frame;
    const double angle = -Swing * std::cos(pi * step / half);
    cairo_translate(cr, PivotX, PivotY);
    cairo_scale(cr, Wide, Tall);
    // The clapper hangs nearly straight, lagging the bell.
    const double clapperAngle = angle * 0.35;
    const double cx = -std::sin(clapperAngle) * 17.6, cy = std::cos(clapperAngle) * 17.6;
    cairo_pattern_t* ball = cairo_pattern_create_radial(cx - 0.6, cy - 0.6, 0.2, cx, cy, 1.7);
    AddStop(ball, 0, 0xFFD0A0);
    AddStop(ball, 1, 0x8A3808);
    cairo_arc(cr, cx, cy, 1.6, 0, 2 * pi);
    FillWith(cr, ball);
    cairo_rotate(cr, angle);
    Loop(cr);
    Body(cr);
}

}  // namespace artgen
