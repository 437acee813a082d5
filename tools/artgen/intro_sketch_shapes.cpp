// Shapes and shading the intro's sketches share.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "intro_sketches.h"
#include "modules.h"

namespace artgen {

using std::numbers::pi;

namespace {}  // namespace

void Polygon(cairo_t* cr, std::initializer_list<Point> points) { Outline(cr, points); }

// Replaces the current path with the closed polygon and leaves it for the caller to fill, clip or
// hatch. With no current point, the first cairo_line_to acts as a move.
void Outline(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_path(cr);
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// A smooth curve through all the given points; fewer than three come back unchanged. When closed,
// it ends on the point it began with.
std::vector<Point> Spline(const std::vector<Point>& through, bool closed) {
    const size_t n = through.size();
    if (n < 3) return through;
    // Neighbours beyond the ends: a closed curve wraps round, so with five points -1 is point 4;
    // an open one repeats its end point. The extra + n is there because % keeps the sign of a
    // negative index.
    auto at = [&](long i) {
        if (closed)
            return through[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                               static_cast<long>(n))];
        return through[static_cast<size_t>(std::clamp<long>(i, 0, static_cast<long>(n) - 1))];
    };
    std::vector<Point> points;
    const long segments = static_cast<long>(closed ? n : n - 1);
    for (long s = 0; s < segments; ++s) {
        // Catmull-Rom through p1..p2, as a Bezier with handles a sixth of the way along.
        const Point p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
        const Point c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        const Point c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        // About one step per three pixels of chord, and at least four: 30 pixels give 10 steps.
        const int steps = std::max(4, static_cast<int>(std::hypot(p2.x - p1.x, p2.y - p1.y) / 3));
        std::vector<Point> piece = Bezier(p1, c1, c2, p2, steps);
        // Later pieces drop their first point, which is the end of the piece before.
        points.insert(points.end(), piece.begin() + (s == 0 ? 0 : 1), piece.end());
    }
    return points;
}

// Covers earlier lines with the paper colour, so that a nearer shape can be drawn over them. It is
// the same cream that the sketches are laid over when they become overlays.
void Erase(cairo_t* cr, const std::vector<Point>& region) {
    Outline(cr, region);
    SetColour(cr, IntroCream);
    cairo_fill(cr);
}

// Hatches only where region and mask overlap. Clipping consumes the mask's path, so the region is
// outlined after it; the restore lifts the clip again.
void Shade(Pencil& pencil, cairo_t* cr, const std::vector<Point>& region,
           const std::vector<Point>& mask, double angle, double gap, double weight) {
    cairo_save(cr);
    Outline(cr, mask);
    cairo_clip(cr);
    Outline(cr, region);
    pencil.Hatch(angle, gap, weight);
    cairo_restore(cr);
}

// An ellipse whose radius swells by up to 14% in rounded humps. `bumps` counts them for a full
// turn: 6 gives one every 60 degrees, so a half turn shows three.
std::vector<Point> Fluff(double cx, double cy, double rx, double ry, int bumps, double from,
                         double to) {
    std::vector<Point> points;
    const int steps = bumps * 8;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        const double bump = 1 + 0.14 * std::abs(std::sin(a * bumps / 2));
        points.push_back({cx + std::cos(a) * rx * bump, cy + std::sin(a) * ry * bump});
    }
    return points;
}

// Each curl is a little under half an ellipse, turned to a random start. The numbers come from the
// pencil's own noise, so adding or reordering draws changes what that pencil draws afterwards.
void Curls(Pencil& pencil, double x0, double y0, double x1, double y1, int count) {
    Noise& noise = pencil.noise();
    for (int i = 0; i < count; ++i) {
        const double x = noise.Uniform(x0, x1), y = noise.Uniform(y0, y1),
                     a = noise.Uniform(0, 2 * pi);
        pencil.Stroke(EllipsePoints(x, y, 2.2, 1.6, a, a + pi * 0.9), 0.5);
    }
}

void Straw(Pencil& pencil, double x0, double x1, double y, int count) {
    Noise& noise = pencil.noise();
    for (int i = 0; i < count; ++i) {
        // Straight up is -pi / 2, as y grows downwards; stalks lean up to 1.1 radians either way.
        const double x = noise.Uniform(x0, x1), a = -pi / 2 + noise.Uniform(-1.1, 1.1),
                     len = noise.Uniform(6, 14);
        const double yy = y + noise.Uniform(-2, 4);
        pencil.Line({x, yy}, {x + std::cos(a) * len, yy + std::sin(a) * len}, 0.6);
    }
}

void SketchStar(Pencil& pencil, double cx, double cy, double r, double weight) {
    std::vector<Point> points;
    // Ten corners, outer and inner in turn, and an eleventh equal to the first, since Stroke is
    // given a plain list of points and the star has to close.
    for (int i = 0; i <= 10; ++i) {
        const double a = -pi / 2 + i * pi / 5, rr = i % 2 == 0 ? r : r * 0.45;
        points.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    pencil.Stroke(points, weight);
}

void GroundShadow(Pencil& pencil, cairo_t* cr, double cx, double cy, double rx) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, rx * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    // The path survives the restore but the scaling does not, so the flat ellipse is hatched with
    // evenly spaced, unsquashed strokes. For rx = 50 it reaches 6 above and below cy.
    cairo_restore(cr);
    pencil.Hatch(0.35, 2.2, 0.5);
}

}  // namespace artgen
