// The star: lemon yellow with bevelled points, turning. Each point is two
// facets, one towards the light and one away, so the light plays over the
// facets as it turns. One loop turns it by one point.
#include <cmath>

#include "ornament_art.h"

namespace artgen {

namespace {

constexpr double Cx = 12, Cy = 12.6, Outer = 11.2, Inner = 4.6;

double Facet(double nx, double ny) {
    const double lx = -0.7071, ly = -0.7071;  // towards the top-left light
    return 0.5 + 0.5 * (nx * lx + ny * ly);
}

}  // namespace

void DrawStar(cairo_t* cr, int frame, int frameCount) {
    const double turn = 2 * M_PI / 5 * frame / frameCount;
    for (int k = 0; k < 5; ++k) {
        const double tipAngle = turn + k * 2 * M_PI / 5 - M_PI / 2;
        const double tipX = Cx + Outer * std::cos(tipAngle), tipY = Cy + Outer * std::sin(tipAngle);
        for (double side : {-1.0, 1.0}) {
            const double valley = tipAngle + side * M_PI / 5;
            const double vx = Cx + Inner * std::cos(valley), vy = Cy + Inner * std::sin(valley);
            // The facet leans out towards the middle of its edge.
            const double mid = tipAngle + side * M_PI / 10;
            const double light = Facet(std::cos(mid), std::sin(mid));
            cairo_move_to(cr, Cx, Cy);
            cairo_line_to(cr, tipX, tipY);
            cairo_line_to(cr, vx, vy);
            cairo_close_path(cr);
            SetColour(cr, Mix(0xC8A200, 0xFFFFA8, light));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 0.12);  // closes the hairline seams between facets
            cairo_stroke(cr);
        }
    }
    // A glint in the middle.
    cairo_pattern_t* glint = cairo_pattern_create_radial(Cx - 0.8, Cy - 0.8, 0, Cx - 0.8, Cy - 0.8, 2.6);
    AddStop(glint, 0, 0xFFFFFF, 0.95);
    AddStop(glint, 1, 0xFFFFFF, 0);
    cairo_set_source(cr, glint);
    cairo_arc(cr, Cx - 0.8, Cy - 0.8, 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glint);
}

}  // namespace artgen
