// The snowflake: six feathered arms of bright icy cyan, turning a little to
// and fro as it drifts, while a sparkle runs out along its arms. Its ice is lit
// from the room, so only the edges move as it turns: a whole sixth of a turn a
// loop moved every pixel of its thin arms at each frame, which shimmered.
#include <cmath>
#include <numbers>

#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Cx = 12, Cy = 12, Arm = 10.4;
constexpr double Sway = 6.0 * pi / 180.0;

void Arms(cairo_t* cr) {
    for (int k = 0; k < 6; ++k) {
        cairo_save(cr);
        cairo_rotate(cr, k * pi / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -Arm);
        for (const auto& [at, length] : {std::pair{4.4, 3.0}, std::pair{7.4, 1.8}}) {
            cairo_move_to(cr, -length * 0.7, -at - length * 0.8);
            cairo_line_to(cr, 0, -at);
            cairo_line_to(cr, length * 0.7, -at - length * 0.8);
        }
        cairo_restore(cr);
    }
}

}  // namespace

void DrawSnow(cairo_t* cr, int frame, int frameCount) {
    const double t = frame / static_cast<double>(frameCount);
    const double turn = Sway * std::sin(2 * pi * t);
    cairo_translate(cr, Cx, Cy);
    cairo_rotate(cr, turn);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Ice: bright where the light from the top left falls, blue in the shade.
    cairo_pattern_t* ice = cairo_pattern_create_linear(-9, -9, 9, 9);
    AddStop(ice, 0, 0xFFFFFF);
    AddStop(ice, 0.4, 0xC8F4FF);
    AddStop(ice, 1, 0x68D0F4);
    cairo_matrix_t unturn;
    cairo_matrix_init_rotate(&unturn, turn);
    cairo_pattern_set_matrix(ice, &unturn);  // keep the light fixed while the flake turns
    Arms(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_set_source(cr, ice);
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        const double a = k * pi / 3 + pi / 6;
        k == 0 ? cairo_move_to(cr, 2.6 * std::cos(a), 2.6 * std::sin(a))
               : cairo_line_to(cr, 2.6 * std::cos(a), 2.6 * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(ice);
    // A cold blue heart and the arms' sparkling tips.
    cairo_arc(cr, 0, 0, 1.1, 0, 2 * pi);
    SetColour(cr, 0x48A8E0);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
        const double a = k * pi / 3 - pi / 2;
        cairo_arc(cr, Arm * std::cos(a), Arm * std::sin(a), 1.2, 0, 2 * pi);
        SetColour(cr, 0xFFFFFF);
        cairo_fill(cr);
        // The sparkle, out from the heart to the tip, faded in and out so the loop has no jump.
        const double out = 2.5 + (Arm - 3.5) * t;
        cairo_arc(cr, out * std::cos(a), out * std::sin(a), 1.1, 0, 2 * pi);
        SetColour(cr, 0xFFFFFF, std::pow(std::sin(pi * t), 2));
        cairo_fill(cr);
    }
}

}  // namespace artgen
