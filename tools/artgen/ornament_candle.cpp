// The candle: a red wax stick with a drip in a brass holder, and a flame that
// flickers in its own warm glow. The flicker is a sum of whole-loop waves, so
// the last frame runs into the first.
#include <cmath>
#include <numbers>

#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Left = 5.4, Right = 18.6, Top = 8.8, Foot = 20.2;

void Wax(cairo_t* cr) {
    cairo_pattern_t* wax = cairo_pattern_create_linear(Left, 0, Right, 0);
    AddStop(wax, 0, 0x8A0612);
    AddStop(wax, 0.22, 0xF85460);
    AddStop(wax, 0.38, 0xDA1C2C);
    AddStop(wax, 0.75, 0xA00A1A);
    AddStop(wax, 1, 0x560308);
    cairo_rectangle(cr, Left, Top, Right - Left, Foot - Top);
    cairo_set_source(cr, wax);
    cairo_fill(cr);
    // The molten top and a drip running down the lit side.
    EllipsePath(cr, 12, Top, (Right - Left) / 2, 1.3);
    cairo_fill(cr);
    cairo_pattern_destroy(wax);
    EllipsePath(cr, 12, Top, (Right - Left) / 2 - 1.0, 0.8);
    SetColour(cr, 0xFF9A80);
    cairo_fill(cr);
    cairo_move_to(cr, Left - 0.1, Top);
    cairo_line_to(cr, Left - 0.1, Top + 5.0);
    cairo_curve_to(cr, Left - 0.1, Top + 6.4, Left + 1.9, Top + 6.4, Left + 1.9, Top + 5.0);
    cairo_line_to(cr, Left + 1.9, Top + 1.0);
    cairo_close_path(cr);
    SetColour(cr, 0xFF7C7C);
    cairo_fill(cr);
}

// A brass dish with a raised lip and a ring to hold it by.
void Holder(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 21.4, 19.0, 1.4, 0, 2 * pi);
    cairo_set_line_width(cr, 1.1);
    SetColour(cr, 0xD8A030);
    cairo_stroke(cr);
    cairo_pattern_t* brass = cairo_pattern_create_linear(1.6, 0, 22.4, 0);
    AddStop(brass, 0, 0x8A5008);
    AddStop(brass, 0.25, 0xFFE08A);
    AddStop(brass, 0.45, 0xE8B038);
    AddStop(brass, 1, 0x7A4604);
    cairo_move_to(cr, 2.4, 20.0);
    cairo_curve_to(cr, 3.8, 23.0, 20.2, 23.0, 21.6, 20.0);
    cairo_curve_to(cr, 17.4, 21.6, 6.6, 21.6, 2.4, 20.0);
    cairo_close_path(cr);
    cairo_set_source(cr, brass);
    cairo_fill(cr);
    // The socket round the foot of the candle.
    cairo_rectangle(cr, Left - 0.6, Foot - 1.0, Right - Left + 1.2, 1.8);
    FillWith(cr, brass);
    cairo_rectangle(cr, Left - 0.6, Foot - 1.0, Right - Left + 1.2, 0.6);
    SetColour(cr, 0xFFEFB0);
    cairo_fill(cr);
}

struct Flicker {
    double height, sway, width, glow;
};

// The tip runs round a small ellipse at an even pace, so every frame moves,
// with quicker waves on top to keep it from looking mechanical.
Flicker FlickerAt(double t) {
    return {7.2 + 1.2 * std::cos(2 * pi * 2 * t) + 0.5 * std::sin(2 * pi * 5 * t + 1.3),
            1.0 * std::sin(2 * pi * 2 * t) + 0.4 * std::sin(2 * pi * 3 * t + 0.4),
            2.7 - 0.3 * std::sin(2 * pi * 3 * t + 1.3), 0.5 + 0.5 * std::sin(2 * pi * t + 0.6)};
}

void Teardrop(cairo_t* cr, const Flicker& f, double baseX, double baseY, double scale) {
    const double w = f.width * scale, top = baseY - f.height * scale, tipX = baseX + f.sway * scale;
    cairo_move_to(cr, tipX, top);
    cairo_curve_to(cr, baseX + w * 0.5 + f.sway * 0.4 * scale, baseY - f.height * 0.55 * scale,
                   baseX + w, baseY - 1.8 * scale, baseX, baseY);
    cairo_curve_to(cr, baseX - w, baseY - 1.8 * scale, baseX - w * 0.5 + f.sway * 0.4 * scale,
                   baseY - f.height * 0.55 * scale, tipX, top);
    cairo_close_path(cr);
}

}  // namespace

void DrawCandle(cairo_t* cr, int, int) {
    Holder(cr);
    Wax(cr);
}

void DrawCandleFlame(cairo_t* cr, int frame, int frameCount) {
    const Flicker f = FlickerAt(frame / static_cast<double>(frameCount));
    const double baseX = 12, baseY = Top - 0.4;
    // No dark rim round the flame: a warm one, brighter as it flares, like a glow.
    Teardrop(cr, f, baseX, baseY, 1.0);
    cairo_set_line_width(cr, 1.9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Mix(0x9A2806, 0xD85A10, f.glow));
    cairo_stroke(cr);
    Teardrop(cr, f, baseX, baseY, 1.0);
    cairo_pattern_t* fire = cairo_pattern_create_linear(0, baseY - f.height, 0, baseY);
    AddStop(fire, 0, 0xFF6A08);
    AddStop(fire, 0.4, 0xFFB020);
    AddStop(fire, 1, 0xFFE860);
    FillWith(cr, fire);
    Teardrop(cr, f, baseX, baseY, 0.55);
    SetColour(cr, 0xFFFCE0);
    cairo_fill(cr);
    cairo_move_to(cr, baseX, Top + 0.2);  // the wick
    cairo_line_to(cr, baseX, baseY - 0.8);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, 0x2A1408);
    cairo_stroke(cr);
}

}  // namespace artgen
