// The cracker: a purple paper tube pinched at both ends, with gold bands and
// frilled ends, spinning on its long axis: the gold spots round its middle
// roll over the front.
#include <cmath>

#include "ornament_art.h"

namespace artgen {

namespace {

constexpr double Cy = 12;
constexpr double BodyHalf = 4.9, NeckHalf = 2.1, EndHalf = 4.1, FrillHalf = 6.4;
constexpr double BodyLeft = 7.0, BodyRight = 17.0;

// The silhouette of one half, from the middle outwards; side is -1 or +1.
void HalfOutline(cairo_t* cr, double side) {
    const auto x = [&](double offset) { return 12 + side * offset; };
    cairo_line_to(cr, x(5.0), Cy - BodyHalf);
    cairo_curve_to(cr, x(6.0), Cy - BodyHalf, x(6.2), Cy - NeckHalf, x(6.8), Cy - NeckHalf);
    cairo_curve_to(cr, x(7.4), Cy - NeckHalf, x(7.6), Cy - EndHalf, x(8.4), Cy - EndHalf);
    cairo_line_to(cr, x(9.3), Cy - EndHalf);
    cairo_line_to(cr, x(10.9), Cy - FrillHalf);
    for (int k = 1; k <= 4; ++k) {  // the frill's zigzag edge
        const double y = Cy - FrillHalf + k * 2 * FrillHalf / 4.0;
        cairo_line_to(cr, x(k % 2 == 1 ? 9.9 : 11.0), y - FrillHalf / 4.0);
        cairo_line_to(cr, x(10.9), y);
    }
    cairo_line_to(cr, x(9.3), Cy + EndHalf);
    cairo_line_to(cr, x(8.4), Cy + EndHalf);
    cairo_curve_to(cr, x(7.6), Cy + EndHalf, x(7.4), Cy + NeckHalf, x(6.8), Cy + NeckHalf);
    cairo_curve_to(cr, x(6.2), Cy + NeckHalf, x(6.0), Cy + BodyHalf, x(5.0), Cy + BodyHalf);
}

void Paper(cairo_t* cr, double side) {
    cairo_move_to(cr, 12, Cy - BodyHalf);
    HalfOutline(cr, side);
    cairo_line_to(cr, 12, Cy + BodyHalf);
    cairo_close_path(cr);
    cairo_pattern_t* tube = cairo_pattern_create_linear(0, Cy - FrillHalf, 0, Cy + FrillHalf);
    AddStop(tube, 0.1, 0x5A1A84);
    AddStop(tube, 0.24, 0xB070E0);
    AddStop(tube, 0.34, 0xE6C4FF);
    AddStop(tube, 0.46, 0x9A44D0);
    AddStop(tube, 0.78, 0x5C1888);
    AddStop(tube, 0.9, 0x3A0A5A);
    cairo_set_source(cr, tube);
    cairo_fill(cr);
    cairo_pattern_destroy(tube);
}

void GoldBand(cairo_t* cr, double x, double half, double width) {
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, Cy - half, 0, Cy + half);
    AddStop(gold, 0, 0x8A5A00);
    AddStop(gold, 0.28, 0xFFF0A0);
    AddStop(gold, 0.5, 0xF0B830);
    AddStop(gold, 1, 0x7A4800);
    cairo_rectangle(cr, x - width / 2, Cy - half, width, 2 * half);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
}

// Gold spots printed round the middle; those on the front roll past as it spins.
void Spots(cairo_t* cr, double spin) {
    for (int column = 0; column < 3; ++column) {
        const double x = 9.3 + 2.7 * column;
        for (int k = 0; k < 4; ++k) {
            const double around = spin + k * M_PI / 2 + column * M_PI / 4;
            const double facing = std::cos(around);
            if (facing <= 0.1) continue;
            const double y = Cy - (BodyHalf - 0.6) * std::sin(around);
            EllipsePath(cr, x, y, 0.95, 0.95 * facing);
            SetColour(cr, Mix(0xB07A10, 0xFFF0A0, facing * (0.6 + 0.4 * std::sin(around + 0.4))));
            cairo_fill(cr);
        }
    }
}

// The frilled paper ends, paler than the tube, with their folds.
void Frill(cairo_t* cr, double side) {
    const auto x = [&](double offset) { return 12 + side * offset; };
    cairo_move_to(cr, x(9.2), Cy - EndHalf + 0.3);
    cairo_line_to(cr, x(10.9), Cy - FrillHalf);
    for (int k = 1; k <= 4; ++k) {
        const double y = Cy - FrillHalf + k * 2 * FrillHalf / 4.0;
        cairo_line_to(cr, x(k % 2 == 1 ? 9.9 : 11.0), y - FrillHalf / 4.0);
        cairo_line_to(cr, x(10.9), y);
    }
    cairo_line_to(cr, x(9.2), Cy + EndHalf - 0.3);
    cairo_close_path(cr);
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, Cy - FrillHalf, 0, Cy + FrillHalf);
    AddStop(paper, 0, 0xD8A8F8);
    AddStop(paper, 0.3, 0xF4E4FF);
    AddStop(paper, 0.6, 0xB478E0);
    AddStop(paper, 1, 0x6A2A98);
    cairo_set_source(cr, paper);
    cairo_fill(cr);
    cairo_pattern_destroy(paper);
    SetColour(cr, 0x6A2A98, 0.8);
    cairo_set_line_width(cr, 0.45);
    for (double y : {-3.0, 0.0, 3.0}) {
        cairo_move_to(cr, x(9.4), Cy + y * 0.6);
        cairo_line_to(cr, x(10.6), Cy + y * 1.2);
    }
    cairo_stroke(cr);
}

}  // namespace

void DrawCracker(cairo_t* cr, int frame, int frameCount) {
    const double spin = 2 * M_PI * 2 * frame / static_cast<double>(frameCount);  // two turns a loop
    Paper(cr, -1);
    Paper(cr, 1);
    Spots(cr, spin);
    Frill(cr, -1);
    Frill(cr, 1);
    for (double side : {-1.0, 1.0}) {
        GoldBand(cr, 12 + side * 5.0, BodyHalf, 1.3);
        GoldBand(cr, 12 + side * 8.9, EndHalf, 0.9);
    }
}

}  // namespace artgen
