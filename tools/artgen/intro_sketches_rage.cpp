// The second half of the intro's story: the boy who had enough, the elf he
// knocked out, and the hat that is now the player's.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "intro_sketches.h"

namespace artgen {

namespace {

constexpr double Pi = 3.141592653589793;

// A round outline with scalloped bumps, for fur, wool and puffs of dust.
std::vector<Point> Fluff(double cx, double cy, double rx, double ry, int bumps, double from = 0,
                         double to = 2 * Pi) {
    std::vector<Point> points;
    const int steps = bumps * 8;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        const double bump = 1 + 0.14 * std::abs(std::sin(a * bumps / 2));
        points.push_back({cx + std::cos(a) * rx * bump, cy + std::sin(a) * ry * bump});
    }
    return points;
}

// Two strokes a limb's width apart, from joint to joint.
void Limb(Pencil& pencil, std::initializer_list<Point> joints, double halfWidth, double weight) {
    std::vector<Point> left, right;
    const std::vector<Point> j(joints);
    for (size_t i = 0; i < j.size(); ++i) {
        const Point a = j[i == 0 ? 0 : i - 1], b = j[i + 1 < j.size() ? i + 1 : i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const double nx = -(b.y - a.y) / len * halfWidth, ny = (b.x - a.x) / len * halfWidth;
        left.push_back({j[i].x + nx, j[i].y + ny});
        right.push_back({j[i].x - nx, j[i].y - ny});
    }
    pencil.Stroke(left, weight);
    pencil.Stroke(right, weight);
}

void Curls(Pencil& pencil, double x0, double y0, double x1, double y1, int count) {
    Noise& noise = pencil.noise();
    for (int i = 0; i < count; ++i) {
        const double x = noise.Uniform(x0, x1), y = noise.Uniform(y0, y1), a = noise.Uniform(0, 2 * Pi);
        pencil.Stroke(EllipsePoints(x, y, 2.2, 1.6, a, a + Pi * 0.9), 0.5);
    }
}

}  // namespace

void SketchStomp(Pencil& pencil, cairo_t* cr) {
    GroundShadow(pencil, cr, 100, 191, 62);
    pencil.Line({8, 190}, {185, 190}, 1.3);
    // The crack where the foot came down, and the dust it raised.
    pencil.Stroke({{118, 190}, {124, 194}, {130, 190}, {137, 196}, {144, 190}, {150, 193}}, 1.0);
    pencil.Stroke(Fluff(108, 183, 9, 5, 6, Pi * 0.9, Pi * 2.1), 0.8);
    pencil.Stroke(Fluff(160, 183, 10, 5, 6, Pi * 0.9, Pi * 2.1), 0.8);
    // Head: spiky hair, furious brows, a yell.
    pencil.Ellipse(96, 42, 19, 21, 1.5);
    for (int spike = 0; spike < 7; ++spike) {
        const double a = Pi * (1.15 + 0.12 * spike);
        pencil.Stroke({{96 + std::cos(a - 0.1) * 19, 42 + std::sin(a - 0.1) * 21},
                       {96 + std::cos(a) * 29, 42 + std::sin(a) * 30},
                       {96 + std::cos(a + 0.12) * 19, 42 + std::sin(a + 0.12) * 21}},
                      1.1);
    }
    pencil.Line({82, 33}, {93, 39}, 2.0);
    pencil.Line({110, 33}, {99, 39}, 2.0);
    for (double ex : {88.0, 104.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, ex, 44, 2.2, 0, 2 * Pi);
        SetColour(cr, 0x303034, 0.9);
        cairo_fill(cr);
    }
    pencil.Ellipse(96, 55, 7, 5, 1.2);
    pencil.Line({90, 53}, {102, 53}, 0.7);
    pencil.Stroke(EllipsePoints(76, 44, 4, 6, Pi * 0.5, Pi * 1.5), 1.0);
    pencil.Stroke(EllipsePoints(116, 44, 4, 6, -Pi * 0.5, Pi * 0.5), 1.0);
    // Steam rising off the top of his head.
    pencil.Stroke(Fluff(78, 9, 8, 5, 5), 0.8);
    pencil.Stroke(Fluff(116, 7, 9, 5, 5), 0.8);
    pencil.Curve({86, 16}, {84, 14}, {88, 12}, {86, 10}, 0.6);
    pencil.Curve({108, 14}, {110, 12}, {106, 10}, {108, 8}, 0.6);
    pencil.Line({88, 62}, {88, 69}, 1.0);
    pencil.Line({104, 62}, {104, 69}, 1.0);
    // A striped shirt and shorts.
    Polygon(cr, {{76, 70}, {116, 70}, {112, 122}, {80, 122}});
    pencil.Hatch(0, 7, 1.0);
    pencil.Stroke({{76, 70}, {116, 70}, {112, 122}, {80, 122}, {76, 70}}, 1.5);
    Polygon(cr, {{80, 122}, {112, 122}, {116, 140}, {98, 140}, {96, 132}, {94, 140}, {76, 140}});
    pencil.Hatch(0.8, 2.5, 0.6);
    pencil.Stroke({{80, 122}, {112, 122}, {116, 140}, {98, 140}, {96, 132}, {94, 140}, {76, 140}, {80, 122}}, 1.3);
    // Both fists shaken in the air.
    Limb(pencil, {{79, 74}, {58, 70}, {50, 46}}, 5, 1.2);
    Limb(pencil, {{113, 74}, {134, 70}, {142, 46}}, 5, 1.2);
    for (double fx : {50.0, 142.0}) {
        pencil.Ellipse(fx, 40, 7, 7, 1.4);
        pencil.Line({fx - 4, 37}, {fx + 4, 37}, 0.6);
        pencil.Line({fx - 4, 41}, {fx + 4, 41}, 0.6);
        pencil.Line({fx - 12, 30}, {fx - 8, 24}, 0.7);
        pencil.Line({fx + 8, 24}, {fx + 12, 30}, 0.7);
    }
    // One leg planted, the other raised high to stamp again.
    Limb(pencil, {{86, 140}, {84, 180}}, 5, 1.3);
    pencil.Ellipse(82, 185, 12, 5, 1.4);
    cairo_new_path(cr);
    cairo_arc(cr, 82, 185, 4, 0, 2 * Pi);
    pencil.Hatch(0.4, 1.8, 0.7);
    Limb(pencil, {{106, 140}, {130, 124}, {134, 156}}, 5, 1.3);
    pencil.Ellipse(140, 160, 12, 5, 1.4);
    for (double mx : {130.0, 140.0, 150.0}) pencil.Line({mx, 170}, {mx, 180}, 0.8);
    pencil.Stroke(EllipsePoints(126, 140, 30, 26, -0.5, 0.4), 0.7);
}

void SketchKnockedOutElf(Pencil& pencil, cairo_t* cr) {
    GroundShadow(pencil, cr, 104, 190, 80);
    pencil.Curve({8, 190}, {60, 186}, {130, 192}, {183, 188}, 1.3);
    // Legs stretched out in striped stockings, shoes curled up.
    Limb(pencil, {{94, 166}, {150, 176}}, 7, 1.3);
    for (double t = 0.15; t < 1; t += 0.18) {
        const Point c{94 + 56 * t, 166 + 10 * t};
        Polygon(cr, {{c.x - 2, c.y - 8}, {c.x + 3, c.y - 7}, {c.x + 3, c.y + 7}, {c.x - 2, c.y + 6}});
        pencil.Hatch(1.3, 1.6, 0.6);
    }
    pencil.Stroke({{148, 166}, {166, 164}, {180, 160}, {184, 150}, {178, 146}, {174, 152}}, 1.4);
    pencil.Stroke({{150, 186}, {168, 182}, {182, 172}, {184, 160}}, 1.4);
    // The tunic with its jagged hem and belt, slumped back.
    const std::initializer_list<Point> tunic{{64, 112}, {98, 108}, {110, 174}, {100, 166}, {92, 176},
                                             {82, 168}, {72, 178}, {64, 170}, {56, 176}};
    Polygon(cr, tunic);
    pencil.Hatch(0.5, 5, 0.5);
    std::vector<Point> hem(tunic);
    hem.push_back(hem.front());
    pencil.Stroke(hem, 1.4);
    pencil.Line({60, 148}, {104, 143}, 2.2);
    pencil.Stroke({{78, 140}, {88, 139}, {89, 150}, {79, 151}, {78, 140}}, 1.0);
    // Limp arms.
    Limb(pencil, {{64, 116}, {50, 144}, {46, 172}}, 4.5, 1.1);
    pencil.Stroke(Fluff(44, 178, 6, 4, 4), 1.0);
    Limb(pencil, {{97, 114}, {114, 138}, {104, 156}}, 4.5, 1.1);
    pencil.Ellipse(102, 160, 5, 4, 1.0);
    // The head, lolling, with pointed ears, crossed-out eyes and a bump.
    pencil.Ellipse(78, 90, 18, 19, 1.5);
    pencil.Stroke({{61, 86}, {42, 74}, {60, 96}}, 1.3);
    pencil.Stroke({{95, 84}, {112, 70}, {94, 96}}, 1.3);
    for (const Point& e : {Point{71, 89}, Point{86, 87}}) {
        pencil.Line({e.x - 4, e.y - 4}, {e.x + 4, e.y + 4}, 1.3);
        pencil.Line({e.x + 4, e.y - 4}, {e.x - 4, e.y + 4}, 1.3);
    }
    pencil.Line({70, 100}, {86, 98}, 1.1);
    pencil.Stroke(EllipsePoints(81, 100, 4, 5, 0, Pi), 1.0);
    pencil.Stroke(EllipsePoints(92, 72, 6, 5, Pi, 2 * Pi), 1.2);
    // The hat, knocked askew and flopping over.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 78);
    cairo_curve_to(cr, 50, 60, 36, 40, 22, 40);
    cairo_curve_to(cr, 40, 44, 70, 56, 92, 70);
    cairo_close_path(cr);
    pencil.Hatch(1.0, 3, 0.55);
    pencil.Curve({60, 78}, {50, 60}, {36, 40}, {22, 40}, 1.4);
    pencil.Curve({22, 40}, {40, 44}, {70, 56}, {92, 70}, 1.4);
    pencil.Curve({58, 80}, {70, 70}, {84, 68}, {94, 72}, 2.0);
    pencil.Ellipse(18, 42, 6, 6, 1.3);
    // Stars going round his head.
    pencil.Stroke(EllipsePoints(80, 52, 46, 10, 0.2, 2 * Pi - 0.4), 0.7);
    SketchStar(pencil, 36, 54, 7, 1.2);
    SketchStar(pencil, 122, 48, 6, 1.2);
    SketchStar(pencil, 92, 62, 5, 1.1);
    SketchStar(pencil, 70, 42, 4, 1.0);
}

void SketchSantaHat(Pencil& pencil, cairo_t* cr) {
    GroundShadow(pencil, cr, 108, 178, 96);
    // The cone, rising and flopping over to the right.
    auto cone = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 134);
        cairo_curve_to(cr, 50, 80, 80, 30, 128, 24);
        cairo_curve_to(cr, 160, 20, 184, 40, 184, 74);
        cairo_curve_to(cr, 172, 52, 152, 50, 150, 70);
        cairo_curve_to(cr, 150, 100, 164, 120, 170, 138);
        cairo_close_path(cr);
    };
    cone();
    pencil.Hatch(0.9, 6, 0.45);
    // Deeper shade on the side away from the light.
    cone();
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 112, 0, 100, 200);
    pencil.Hatch(-0.9, 3, 0.55);
    cairo_restore(cr);
    cone();
    pencil.StrokePath(1.6);
    // Creases in the felt.
    pencil.Curve({70, 110}, {84, 80}, {104, 50}, {130, 36}, 0.8);
    pencil.Curve({150, 70}, {140, 60}, {150, 40}, {168, 44}, 0.8);
    pencil.Curve({110, 126}, {118, 100}, {132, 80}, {146, 72}, 0.7);
    // The fur brim, a fluffy band.
    std::vector<Point> brim = Fluff(105, 150, 80, 22, 14);
    pencil.Stroke(brim, 1.5);
    Curls(pencil, 40, 140, 170, 162, 26);
    cairo_new_path(cr);
    for (const Point& p : brim) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 158, 210, 50);
    pencil.Hatch(0.6, 3.5, 0.45);
    cairo_restore(cr);
    // The pompom at the tip.
    pencil.Stroke(Fluff(184, 84, 17, 16, 11), 1.4);
    Curls(pencil, 174, 76, 194, 94, 8);
    pencil.Stroke(EllipsePoints(184, 84, 13, 12, 0.2, 1.6), 0.7);
}

}  // namespace artgen
