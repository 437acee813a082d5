// The third sketch: the one present a year, tagged "for both". Boxes seen
// from above and to the left, ribbons lying flat on their faces.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "font_file.h"
#include "intro_sketches.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Ground = 186;

struct Box {
    double x, w, h;  // the front face, standing on the ground
    Point back;      // how far the far edges lie behind the near ones
    double band;     // the ribbon's width
};

Point Add(Point a, Point b, double t = 1) { return {a.x + b.x * t, a.y + b.y * t}; }

// A ribbon band between two parallel edges, hatched lightly for its sheen.
void Ribbon(Pencil& pencil, cairo_t* cr, Point a0, Point a1, Point b0, Point b1, double weight) {
    const std::vector<Point> band{a0, a1, b1, b0};
    Erase(cr, band);
    Outline(cr, band);
    pencil.Hatch(-0.9, 4.5, 0.4);
    pencil.Line(a0, a1, weight);
    pencil.Line(b0, b1, weight);
}

void PaintBox(Pencil& pencil, cairo_t* cr, const Box& b) {
    const double top = Ground - b.h, mid = b.x + b.w / 2, half = b.band / 2;
    const Point fl{b.x, top}, fr{b.x + b.w, top}, br = Add(fr, b.back), bl = Add(fl, b.back);
    const Point bottomRight{b.x + b.w, Ground}, bottomBack = Add(bottomRight, b.back);
    const double depth = std::hypot(b.back.x, b.back.y);
    const Point across{b.back.x / depth * half, b.back.y / depth * half};
    // Faces: the side in deep shade, the front half shaded toward the floor, the lid lit.
    const std::vector<Point> side{fr, br, bottomBack, bottomRight},
        front{fl, fr, bottomRight, {b.x, Ground}};
    Erase(cr, side);
    Erase(cr, front);
    Erase(cr, {fl, fr, br, bl});
    Outline(cr, side);
    pencil.Hatch(1.2, 2.6, 0.55);
    Shade(pencil, cr, front, {{0, top + b.h * 0.6}, {300, top + b.h * 0.6}, {300, 200}, {0, 200}},
          -0.8, 4.5, 0.45);
    Shade(pencil, cr, front, {{0, top + b.h * 0.85}, {300, top + b.h * 0.85}, {300, 200}, {0, 200}},
          0.8, 3.5, 0.45);
    // The ribbon front to back over the lid, and left to right round the side.
    Ribbon(pencil, cr, {mid - half, Ground}, {mid - half, top}, {mid + half, Ground},
           {mid + half, top}, 1.0);
    Ribbon(pencil, cr, {mid - half, top}, Add({mid - half, top}, b.back), {mid + half, top},
           Add({mid + half, top}, b.back), 1.0);
    const Point lidLeft = Add(fl, b.back, 0.5), lidRight = Add(fr, b.back, 0.5);
    Ribbon(pencil, cr, Add(lidLeft, across, -1), Add(lidRight, across, -1), Add(lidLeft, across),
           Add(lidRight, across), 1.0);
    const Point sideTop = lidRight, sideBottom = Add(bottomRight, b.back, 0.5);
    Ribbon(pencil, cr, Add(sideTop, across, -1), Add(sideBottom, across, -1), Add(sideTop, across),
           Add(sideBottom, across), 1.0);
    for (auto [p, q] :
         {std::pair{fl, fr}, std::pair{fr, bottomRight}, std::pair{bottomRight, Point{b.x, Ground}},
          std::pair{Point{b.x, Ground}, fl}, std::pair{fl, bl}, std::pair{bl, br},
          std::pair{br, fr}, std::pair{br, bottomBack}, std::pair{bottomBack, bottomRight}})
        pencil.Line(p, q, 1.7);
}

// Two loops with their hollows shaded, two tails with cut ends, a knot.
void SketchBow(Pencil& pencil, cairo_t* cr, Point knot, double size) {
    for (double side : {-1.0, 1.0}) {
        const std::vector<Point> tail = Spline({knot,
                                                {knot.x + side * size * 0.3, knot.y + size * 0.5},
                                                {knot.x + side * size * 0.55, knot.y + size * 0.95},
                                                {knot.x + side * size * 0.35, knot.y + size * 0.85},
                                                {knot.x + side * size * 0.2, knot.y + size * 1.0},
                                                {knot.x + side * size * 0.1, knot.y + size * 0.45}},
                                               true);
        Erase(cr, tail);
        Shade(pencil, cr, tail, tail, side * 0.9, 2.4, 0.45);
        pencil.Stroke(tail, 1.2);
    }
    for (double side : {-1.0, 1.0}) {
        const std::vector<Point> loop = Spline({knot,
                                                {knot.x + side * size * 0.35, knot.y - size * 0.55},
                                                {knot.x + side * size * 0.85, knot.y - size * 0.7},
                                                {knot.x + side * size * 1.0, knot.y - size * 0.35},
                                                {knot.x + side * size * 0.7, knot.y - size * 0.02}},
                                               true);
        Erase(cr, loop);
        pencil.Stroke(loop, 1.5);
        // The inside of the loop, in shadow.
        const std::vector<Point> hollow =
            Spline({{knot.x + side * size * 0.3, knot.y - size * 0.2},
                    {knot.x + side * size * 0.55, knot.y - size * 0.48},
                    {knot.x + side * size * 0.82, knot.y - size * 0.42},
                    {knot.x + side * size * 0.62, knot.y - size * 0.18}},
                   true);
        Outline(cr, hollow);
        pencil.Hatch(side * 0.7, 1.6, 0.5);
        pencil.Stroke(hollow, 0.7);
        pencil.Curve(knot, {knot.x + side * size * 0.4, knot.y - size * 0.3},
                     {knot.x + side * size * 0.7, knot.y - size * 0.5},
                     {knot.x + side * size * 0.9, knot.y - size * 0.45}, 0.5);
    }
    const std::vector<Point> middle =
        EllipsePoints(knot.x, knot.y - size * 0.05, size * 0.16, size * 0.13);
    Erase(cr, middle);
    Shade(pencil, cr, middle,
          {{knot.x, knot.y - size},
           {knot.x + size, knot.y - size},
           {knot.x + size, knot.y + size},
           {knot.x, knot.y + size}},
          0.8, 1.6, 0.45);
    pencil.Stroke(middle, 1.4);
}

// The gift tag on its string, in his mother's hand.
void Tag(Pencil& pencil, cairo_t* cr, Point from, Point at, double angle) {
    pencil.Curve(from, {from.x - 6, from.y + 10}, {at.x + 10, at.y - 12}, at, 0.7);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    const std::vector<Point> card{{0, -8}, {6, -11}, {52, -11}, {52, 11}, {6, 11}, {0, 8}};
    Erase(cr, card);
    Shade(pencil, cr, card, {{0, 7}, {56, 7}, {56, 14}, {0, 14}}, 0.8, 2.2, 0.4);
    std::vector<Point> edge = card;
    edge.push_back(edge.front());
    pencil.Stroke(edge, 1.1);
    pencil.Ellipse(5, 0, 1.8, 1.8, 0.8);
    cairo_new_path(cr);
    AddTextPath(cr, SerifItalic, 11.5, "for both", 30, 4);
    SetColour(cr, 0x38383C, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void SketchGift(Pencil& pencil, cairo_t* cr) {
    GroundShadow(pencil, cr, 170, Ground + 2, 112);
    pencil.Line({8, Ground}, {292, Ground}, 1.2);
    // A smaller box waiting beside the big one, for contrast.
    const Box small{18, 38, 30, {12, -8}, 7};
    PaintBox(pencil, cr, small);
    SketchBow(pencil, cr, Add({small.x + small.w / 2, Ground - small.h}, small.back, 0.5), 12);
    const Box big{72, 124, 94, {48, -28}, 16};
    PaintBox(pencil, cr, big);
    const Point knot = Add({big.x + big.w / 2, Ground - big.h}, big.back, 0.5);
    SketchBow(pencil, cr, knot, 38);
    Tag(pencil, cr, {knot.x - 6, knot.y + 8}, {104, 118}, -0.22);
    // Glints: it is a very special present.
    for (const Point& c : {Point{54, 54}, Point{264, 36}, Point{278, 108}})
        for (int ray = 0; ray < 4; ++ray) {
            const double a = ray * pi / 2 + 0.3;
            pencil.Line({c.x + std::cos(a) * 3, c.y + std::sin(a) * 3},
                        {c.x + std::cos(a) * 10, c.y + std::sin(a) * 10}, 0.9);
        }
}

}  // namespace artgen
