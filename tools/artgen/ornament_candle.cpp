// The candle: a red wax stick with a drip, and a flame that flickers. The
// flicker is a sum of whole-loop waves, so the last frame runs into the first.
#include <cmath>

#include "ornament_art.h"

namespace artgen {

namespace {

constexpr double Left = 7.2, Right = 16.8, Top = 10.4, Bottom = 22.4;

void Wax(cairo_t* cr) {
    cairo_pattern_t* wax = cairo_pattern_create_linear(Left, 0, Right, 0);
    AddStop(wax, 0, 0x9A0A14);
    AddStop(wax, 0.22, 0xFF6A6A);
    AddStop(wax, 0.38, 0xE82A32);
    AddStop(wax, 0.75, 0xB0101C);
    AddStop(wax, 1, 0x60040A);
    cairo_move_to(cr, Left, Top);
    cairo_line_to(cr, Left, Bottom - 0.8);
    cairo_curve_to(cr, Left, Bottom + 0.2, Right, Bottom + 0.2, Right, Bottom - 0.8);
    cairo_line_to(cr, Right, Top);
    cairo_close_path(cr);
    cairo_set_source(cr, wax);
    cairo_fill(cr);
    // The molten top and a drip running down the lit side.
    EllipsePath(cr, 12, Top, (Right - Left) / 2, 1.3);
    cairo_fill(cr);
    cairo_pattern_destroy(wax);
    EllipsePath(cr, 12, Top, (Right - Left) / 2 - 1.0, 0.8);
    SetColour(cr, 0xFF8A86);
    cairo_fill(cr);
    cairo_move_to(cr, Left - 0.1, Top);
    cairo_line_to(cr, Left - 0.1, Top + 5.4);
    cairo_curve_to(cr, Left - 0.1, Top + 6.8, Left + 1.9, Top + 6.8, Left + 1.9, Top + 5.4);
    cairo_line_to(cr, Left + 1.9, Top + 1.0);
    cairo_close_path(cr);
    SetColour(cr, 0xFF7C7C);
    cairo_fill(cr);
    // A band of darker wax near the foot.
    cairo_rectangle(cr, Left, Bottom - 3.8, Right - Left, 1.2);
    SetColour(cr, 0x6A0010, 0.55);
    cairo_fill(cr);
}

void Flame(cairo_t* cr, double t) {
    const double tau = 2 * M_PI;
    const double height = 7.0 + 1.0 * std::sin(tau * t) + 0.6 * std::sin(tau * 3 * t + 1.3);
    const double sway = 0.9 * std::sin(tau * 2 * t) + 0.35 * std::sin(tau * 5 * t + 0.4);
    const double width = 2.5 - 0.25 * std::sin(tau * 3 * t + 1.3);
    const double baseX = 12, baseY = Top - 0.6, tipX = baseX + sway, tipY = baseY - height;
    const auto teardrop = [&](double scale) {
        const double w = width * scale, top = baseY - height * scale;
        cairo_move_to(cr, baseX + (tipX - baseX) * scale, top);
        cairo_curve_to(cr, baseX + w * 0.5 + sway * 0.4 * scale, baseY - height * 0.55 * scale, baseX + w,
                       baseY - 1.8 * scale, baseX, baseY);
        cairo_curve_to(cr, baseX - w, baseY - 1.8 * scale, baseX - w * 0.5 + sway * 0.4 * scale,
                       baseY - height * 0.55 * scale, baseX + (tipX - baseX) * scale, top);
        cairo_close_path(cr);
    };
    teardrop(1.0);
    cairo_pattern_t* fire = cairo_pattern_create_linear(0, tipY, 0, baseY);
    AddStop(fire, 0, 0xFF7A10);
    AddStop(fire, 0.45, 0xFFC020);
    AddStop(fire, 1, 0xFFE860);
    cairo_set_source(cr, fire);
    cairo_fill(cr);
    cairo_pattern_destroy(fire);
    teardrop(0.55);
    SetColour(cr, 0xFFFCE0);
    cairo_fill(cr);
    cairo_move_to(cr, 12, Top - 0.2);  // the wick
    cairo_line_to(cr, 12, baseY - 1.0);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, 0x2A1408);
    cairo_stroke(cr);
}

}  // namespace

void DrawCandle(cairo_t* cr, int frame, int frameCount) {
    Wax(cr);
    Flame(cr, frame / static_cast<double>(frameCount));
}

}  // namespace artgen
