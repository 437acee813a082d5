// One of Santa's elves, out cold on his back on a heap of letters: one knee
// up, his floppy hat and its bell spilled over, stars and birds going round
// his head, and the bow he was tying dropped beside him. He is outlined more
// heavily and shaded more lightly than the heap, so he reads at 1x as a shape
// of his own. Light from the upper left.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "intro_sketches.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Ground = 187;
constexpr double HeapTop = 148;  // where the heap of letters he lies on is flat
// He lies on his back, so the head is seen in profile: face up, crown to the right.
constexpr Point HeadCentre{148, 164};

Point OnHead(double x, double y) { return {HeadCentre.x + x, HeadCentre.y + y}; }
std::vector<Point> OnHead(const std::vector<Point>& points) {
    std::vector<Point> moved;
    moved.reserve(points.size());
    for (const Point& p : points) moved.push_back(OnHead(p.x, p.y));
    return moved;
}

std::vector<Point> Below(double y) { return {{0, y}, {200, y}, {200, 200}, {0, 200}}; }

// One part of a leg in a striped stocking, from joint to joint.
void StockingPart(Pencil& pencil, cairo_t* cr, Point a, Point b, double width) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const Point along{(b.x - a.x) / len, (b.y - a.y) / len},
        side{-along.y * width, along.x * width};
    const std::vector<Point> part{{a.x + side.x, a.y + side.y},
                                  {b.x + side.x, b.y + side.y},
                                  {b.x - side.x, b.y - side.y},
                                  {a.x - side.x, a.y - side.y}};
    Erase(cr, part);
    cairo_save(cr);
    Outline(cr, part);
    cairo_clip(cr);
    for (double d = 4; d < len - 2; d += 8) {
        const Point c{a.x + along.x * d, a.y + along.y * d};
        const Point e{c.x + along.x * 4, c.y + along.y * 4};
        Polygon(cr, {{c.x + side.x * 1.2, c.y + side.y * 1.2},
                     {e.x + side.x * 1.2, e.y + side.y * 1.2},
                     {e.x - side.x * 1.2, e.y - side.y * 1.2},
                     {c.x - side.x * 1.2, c.y - side.y * 1.2}});
        pencil.Hatch(std::atan2(along.y, along.x) + 1.0, 1.1, 0.55);
    }
    cairo_restore(cr);
    pencil.Line(part[0], part[1], 1.8);
    pencil.Line(part[3], part[2], 1.8);
}

// A leg from hip to ankle, the knee a rounded joint.
void Stocking(Pencil& pencil, cairo_t* cr, Point hip, Point knee, Point ankle, double width) {
    StockingPart(pencil, cr, hip, knee, width);
    StockingPart(pencil, cr, knee, ankle, width * 0.85);
    const std::vector<Point> joint = EllipsePoints(knee.x, knee.y, width, width);
    Erase(cr, joint);
    const double out = std::atan2(knee.y - (hip.y + ankle.y) / 2, knee.x - (hip.x + ankle.x) / 2);
    pencil.Stroke(EllipsePoints(knee.x, knee.y, width, width, out - 1.5, out + 1.5), 1.8);
}

// A pointed shoe whose toe curls back into a ring with a tiny bell; at turn 0
// it stands on its sole with the toe to the left.
void CurlyShoe(Pencil& pencil, cairo_t* cr, Point heel, double turn) {
    auto at = [&](double x, double y) {
        return Point{heel.x + x * std::cos(turn) - y * std::sin(turn),
                     heel.y + x * std::sin(turn) + y * std::cos(turn)};
    };
    const std::vector<Point> shoe =
        Spline({at(6, -10), at(-4, -9), at(-16, -6), at(-26, -10), at(-30, -17), at(-26, -22),
                at(-22, -18), at(-24, -13), at(-18, 0), at(4, 0), at(8, -4)},
               true);
    Erase(cr, shoe);
    Shade(pencil, cr, shoe, {at(-40, -5), at(20, -5), at(20, 10), at(-40, 10)}, 0.9, 2.0, 0.5);
    Outline(cr, shoe);
    pencil.Hatch(-0.7, 3.2, 0.4);
    pencil.Stroke(shoe, 1.9);
    pencil.Line(at(-18, -1.5), at(6, -1.5), 0.8);
    pencil.Ellipse(at(-24, -24).x, at(-24, -24).y, 2.5, 2.5, 1.0);
}

void Legs(Pencil& pencil, cairo_t* cr) {
    // The far leg, knee up, its shoe planted behind the near one.
    Stocking(pencil, cr, {80, 166}, {62, 130}, {56, 170}, 5.5);
    CurlyShoe(pencil, cr, {60, 178}, 0);
    // The near leg straight out along the floor.
    Stocking(pencil, cr, {80, 179}, {62, 180}, {44, 179}, 5.5);
    CurlyShoe(pencil, cr, {36, 183}, pi / 2);
}

void Tunic(Pencil& pencil, cairo_t* cr) {
    // A round belly, the jagged hem toward his feet and a pointed collar at his neck.
    const std::vector<Point> tunic = Spline({{126, 186},
                                             {74, 186},
                                             {66, 180},
                                             {76, 174},
                                             {66, 166},
                                             {76, 160},
                                             {70, 150},
                                             {82, 148},
                                             {92, 138},
                                             {110, 136},
                                             {124, 148},
                                             {130, 168}},
                                            true);
    Erase(cr, tunic);
    Shade(pencil, cr, tunic, Below(172), 0.95, 3.6, 0.45);
    pencil.Stroke(tunic, 2.3);
    // The belt round the belly, its buckle catching the light.
    const std::vector<Point> belt{{96, 137}, {104, 136.5}, {107, 186}, {99, 186}};
    Erase(cr, belt);
    Outline(cr, belt);
    pencil.Hatch(0.9, 1.5, 0.55);
    pencil.Stroke(Spline({{96, 137}, {100, 160}, {99, 186}}), 1.2);
    pencil.Stroke(Spline({{104, 136.5}, {108, 160}, {107, 186}}), 1.2);
    const std::vector<Point> buckle{{95, 153}, {109, 153}, {109, 166}, {95, 166}};
    Erase(cr, buckle);
    std::vector<Point> rim = buckle;
    rim.push_back(rim.front());
    pencil.Stroke(rim, 1.2);
    pencil.Stroke({{99, 157}, {105, 157}, {105, 162}, {99, 162}, {99, 157}}, 0.8);
    // Folds pulled across the belly.
    pencil.Curve({80, 154}, {86, 158}, {88, 166}, {86, 174}, 0.6);
    pencil.Curve({116, 146}, {120, 154}, {120, 162}, {118, 170}, 0.6);
    pencil.Curve({84, 146}, {88, 150}, {90, 156}, {90, 160}, 0.5);
    // The collar's points at the neck.
    const std::vector<Point> collar{{122, 146}, {132, 146}, {126, 154}, {134, 158},
                                    {127, 165}, {134, 172}, {126, 178}};
    Erase(cr, collar);
    pencil.Stroke(collar, 1.2);
}

void FarArm(Pencil& pencil, cairo_t* cr) {
    // Flung up and back, the hand gone limp.
    const std::vector<Point> far = Spline(
        {{118, 144}, {110, 122}, {102, 106}, {96, 104}, {96, 112}, {102, 126}, {108, 146}}, true);
    Erase(cr, far);
    Shade(pencil, cr, far, {{0, 0}, {200, 0}, {200, 200}, {106, 200}, {102, 0}}, 1.0, 3.2, 0.45);
    pencil.Stroke(Spline({{118, 144}, {110, 122}, {102, 106}}), 1.8);
    pencil.Stroke(Spline({{108, 146}, {102, 126}, {96, 112}}), 1.8);
    pencil.Stroke(Spline({{102, 106}, {100, 98}, {94, 96}, {90, 101}, {94, 110}, {96, 112}}), 1.5);
    pencil.Line({92, 97}, {88, 92}, 0.8);
    pencil.Line({90, 100}, {84, 98}, 0.8);
}

void NearArm(Pencil& pencil, cairo_t* cr) {
    // Across the floor, palm up, the bow it was tying let go.
    const std::vector<Point> near =
        Spline({{124, 176}, {110, 190}, {94, 194}, {94, 187}, {106, 183}, {118, 170}}, true);
    Erase(cr, near);
    Shade(pencil, cr, near, Below(188), 1.0, 3.0, 0.45);
    pencil.Stroke(near, 1.8);
    pencil.Stroke(Spline({{94, 194}, {88, 195}, {84, 192}, {87, 188}, {94, 187}}), 1.5);
    pencil.Line({85, 190}, {80, 189}, 0.7);
}

void Head(Pencil& pencil, cairo_t* cr) {
    // Chin, open mouth, a big nose pointing at the ceiling, brow and forehead,
    // then round the back of the head.
    const std::vector<Point> head = Spline(OnHead({{-22, 14},
                                                   {-26, 4},
                                                   {-25, -3},
                                                   {-21, -6},
                                                   {-22, -10},
                                                   {-20, -15},
                                                   {-21, -22},
                                                   {-17, -28},
                                                   {-11, -26},
                                                   {-10, -19},
                                                   {-6, -19},
                                                   {-1, -22},
                                                   {6, -21},
                                                   {14, -18},
                                                   {18, -8},
                                                   {18, 6},
                                                   {12, 16},
                                                   {0, 19},
                                                   {-12, 18}}),
                                           true);
    Erase(cr, head);
    Shade(pencil, cr, head, Below(HeadCentre.y + 6), 0.6, 3.4, 0.45);
    pencil.Stroke(head, 2.3);
    // Nostril, a crossed-out eye under the brow, a round cheek.
    pencil.Stroke(EllipsePoints(OnHead(-15, -22).x, OnHead(-15, -22).y, 2, 1.5, 0, pi), 0.7);
    const Point eye = OnHead(-5, -14);
    pencil.Line({eye.x - 3.5, eye.y - 3.5}, {eye.x + 3.5, eye.y + 3.5}, 1.4);
    pencil.Line({eye.x + 3.5, eye.y - 3.5}, {eye.x - 3.5, eye.y + 3.5}, 1.4);
    pencil.Stroke(OnHead({{-9, -20}, {-5, -22.5}, {0, -21.5}}), 1.0);
    // The mouth hanging open.
    const std::vector<Point> mouth = EllipsePoints(OnHead(-22, -7).x, OnHead(-22, -7).y, 3, 2.2);
    Outline(cr, mouth);
    pencil.Hatch(0.8, 1.2, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, OnHead(-13, -7).x, OnHead(-13, -7).y, 4, 0, 2 * pi);
    pencil.Hatch(0.8, 1.6, 0.4);
    // The tongue lolling out of the corner of his mouth.
    const std::vector<Point> tongue =
        Spline(OnHead({{-22, -7}, {-29, -6}, {-33, 0}, {-30, 4}, {-25, 0}}), true);
    Erase(cr, tongue);
    pencil.Stroke(tongue, 1.0);
    pencil.Line(OnHead(-25, -5), OnHead(-29, 0), 0.5);
    pencil.Stroke(OnHead({{-21, -6}, {-17, -5}}), 0.8);
    // The lump where he was hit, rising through the hair.
    pencil.Stroke(EllipsePoints(OnHead(2, -22).x, OnHead(2, -22).y, 5, 4.5, pi * 0.95, pi * 2.05),
                  1.3);
    for (double a : {-2.5, -1.6, -0.7}) {
        const Point from = OnHead(2 + std::cos(a) * 8.5, -22 + std::sin(a) * 7.5);
        pencil.Line(from, {from.x + std::cos(a) * 4, from.y + std::sin(a) * 4}, 0.8);
    }
}

void Hat(Pencil& pencil, cairo_t* cr) {
    // Pulled over the crown, the long tip flopped down to the floor, its bell
    // lying where it fell.
    const std::vector<Point> hat = Spline(OnHead({{13, -22},
                                                  {24, -20},
                                                  {34, -13},
                                                  {42, -3},
                                                  {46, 8},
                                                  {44, 17},
                                                  {40, 14},
                                                  {38, 6},
                                                  {32, 6},
                                                  {24, 12},
                                                  {16, 16}}),
                                          true);
    Erase(cr, hat);
    Outline(cr, hat);
    pencil.Hatch(-0.5, 4.4, 0.45);
    Shade(pencil, cr, hat, Below(HeadCentre.y), 0.6, 3.2, 0.45);
    pencil.Stroke(hat, 2.1);
    pencil.Curve(OnHead(22, -14), OnHead(30, -8), OnHead(36, 0), OnHead(40, 10), 0.7);
    pencil.Curve(OnHead(22, 2), OnHead(28, 0), OnHead(32, 2), OnHead(36, 8), 0.6);
    // The turned-up brim in points.
    const std::vector<Point> brim = OnHead({{10, -24},
                                            {16, -26},
                                            {20, -18},
                                            {24, -12},
                                            {20, -6},
                                            {25, 0},
                                            {20, 6},
                                            {24, 13},
                                            {17, 18},
                                            {14, 10},
                                            {15, -2},
                                            {13, -14}});
    Erase(cr, brim);
    std::vector<Point> edge = brim;
    edge.push_back(edge.front());
    pencil.Stroke(edge, 1.2);
    Shade(pencil, cr, brim, Below(HeadCentre.y + 2), 0.6, 2.2, 0.4);
    // The bell at the tip.
    const Point bell = OnHead(43, 19);
    const std::vector<Point> body = EllipsePoints(bell.x, bell.y, 5, 4.6);
    Erase(cr, body);
    Shade(pencil, cr, body, Below(bell.y), 0.6, 1.5, 0.45);
    pencil.Stroke(body, 1.2);
    pencil.Line({bell.x - 4, bell.y}, {bell.x + 4, bell.y}, 0.8);
    pencil.Ellipse(bell.x, bell.y + 2.5, 1.1, 1.1, 0.9);
}

// The pointed ear on the near side of his head, sticking up past the brim.
void Ear(Pencil& pencil, cairo_t* cr) {
    const std::vector<Point> ear = Spline(
        OnHead({{8, -6}, {12, -24}, {20, -40}, {27, -46}, {26, -34}, {21, -14}, {17, -2}, {12, 2}}),
        true);
    Erase(cr, ear);
    Shade(pencil, cr, ear, {OnHead(18, -50), OnHead(40, -50), OnHead(40, 10), OnHead(14, 10)}, 0.9,
          2.2, 0.45);
    pencil.Stroke(ear, 2.0);
    pencil.Curve(OnHead(12, -4), OnHead(14, -14), OnHead(18, -26), OnHead(22, -36), 0.7);
}

// The bow he was tying when it happened, fallen on the heap.
void DroppedBow(Pencil& pencil, cairo_t* cr, Point c) {
    for (double side : {-1.0, 1.0}) {
        const std::vector<Point> loop = Spline(
            {c, {c.x + side * 8, c.y - 9}, {c.x + side * 14, c.y - 6}, {c.x + side * 12, c.y + 1}},
            true);
        Erase(cr, loop);
        Shade(pencil, cr, loop, Below(c.y - 3), 0.8, 1.8, 0.45);
        pencil.Stroke(loop, 1.2);
        const std::vector<Point> tail{c,
                                      {c.x + side * 4, c.y + 6},
                                      {c.x + side * 9, c.y + 10},
                                      {c.x + side * 6, c.y + 11},
                                      {c.x + side * 2, c.y + 5}};
        Erase(cr, tail);
        pencil.Stroke(Spline(tail, true), 1.0);
    }
    Erase(cr, EllipsePoints(c.x, c.y, 3, 2.6));
    pencil.Ellipse(c.x, c.y, 3, 2.6, 1.2);
}

// Two letters still in the air, knocked flying.
void FlyingLetters(Pencil& pencil) {
    for (const auto& [c, angle] : {std::pair{Point{30, 62}, -0.5}, std::pair{Point{62, 30}, 0.4}}) {
        auto at = [c = c, angle = angle](double x, double y) {
            return Point{c.x + x * std::cos(angle) - y * std::sin(angle),
                         c.y + x * std::sin(angle) + y * std::cos(angle)};
        };
        pencil.Stroke({at(-11, -7), at(11, -7), at(11, 7), at(-11, 7), at(-11, -7)}, 1.0);
        pencil.Stroke({at(-11, -7), at(0, 1), at(11, -7)}, 0.7);
        for (double d : {-4.0, 0.0, 4.0}) pencil.Line(at(14, d), at(22, d + 1), 0.6);
    }
}

// The letters that will never be answered now, piled in a heap: envelopes
// back to front, each hiding the ones behind, shaded toward the bottom.
void LetterHeap(Pencil& pencil, cairo_t* cr) {
    Noise& noise = pencil.noise();
    auto top = [](double x) {  // the heap's outline, flat where he lies
        const double t = (x - 102) / 66;
        return HeapTop + 2 + (Ground - HeapTop - 2) * std::pow(std::abs(t), 3.5);
    };
    struct Letter {
        Point c;
        double w, h, angle;
    };
    std::vector<Letter> letters;
    for (int row = 0; row < 3; ++row)
        for (double x = 46 + row * 9; x < 162; x += noise.Uniform(20, 30)) {
            const double y = top(x) + 6 + row * 10 + noise.Uniform(-2, 2);
            if (y > Ground - 6) continue;
            letters.push_back(
                {{x, y}, noise.Uniform(24, 30), noise.Uniform(15, 18), noise.Normal(0.4)});
        }
    for (const Letter& l : letters) {
        cairo_save(cr);
        cairo_translate(cr, l.c.x, l.c.y);
        cairo_rotate(cr, l.angle);
        const double hw = l.w / 2, hh = l.h / 2;
        const std::vector<Point> paper{{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        Erase(cr, paper);
        const double shadow = std::clamp((l.c.y - HeapTop) / (Ground - HeapTop), 0.0, 1.0);
        if (shadow > 0.75)
            Shade(pencil, cr, paper, {{-hw, 0}, {hw, 0}, {hw, hh}, {-hw, hh}}, 0.9 - l.angle, 3.0,
                  0.45);
        std::vector<Point> rim = paper;
        rim.push_back(rim.front());
        pencil.Stroke(rim, 0.9);
        pencil.Stroke({{-hw, -hh}, {0, hh * 0.2}, {hw, -hh}}, 0.6);
        if (noise.Chance(0.5)) {
            pencil.Stroke({{hw - 6, -hh + 2},
                           {hw - 2, -hh + 2},
                           {hw - 2, -hh + 6},
                           {hw - 6, -hh + 6},
                           {hw - 6, -hh + 2}},
                          0.6);
        } else {
            pencil.Line({-hw + 4, hh - 4}, {-hw + 11, hh - 4}, 0.5);
            pencil.Line({-hw + 4, hh - 2}, {-hw + 9, hh - 2}, 0.5);
        }
        cairo_restore(cr);
    }
}

// A little round bird flying round the orbit.
void Bird(Pencil& pencil, cairo_t* cr, Point c, double facing) {
    auto at = [&](double x, double y) { return Point{c.x + x * facing, c.y + y}; };
    const std::vector<Point> body =
        Spline({at(-5, 0), at(-2, -4), at(3, -4), at(5, -1), at(3, 3), at(-3, 3)}, true);
    Erase(cr, body);
    pencil.Stroke(body, 1.0);
    pencil.Stroke({at(5, -2), at(8, -1), at(5, 0)}, 0.8);
    pencil.Stroke({at(-5, 0), at(-9, -2), at(-8, 1), at(-5, 1)}, 0.8);
    pencil.Stroke({at(-1, -1), at(1, -7), at(3, -1)}, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, at(2.5, -1.5).x, at(2.5, -1.5).y, 0.7, 0, 2 * pi);
    SetColour(cr, 0x303034, 0.9);
    cairo_fill(cr);
}

void Orbit(Pencil& pencil, cairo_t* cr) {
    // Close round his head, so they read as his.
    const Point c{HeadCentre.x - 6, HeadCentre.y - 38};
    pencil.Stroke(EllipsePoints(c.x, c.y, 30, 8, 0.3, 2 * pi - 0.3), 0.8);
    pencil.Stroke(EllipsePoints(c.x, c.y, 34, 10, pi * 0.6, pi * 1.1), 0.5);
    SketchStar(pencil, c.x - 24, c.y + 5, 6, 1.3);
    SketchStar(pencil, c.x + 14, c.y + 8, 5.5, 1.3);
    SketchStar(pencil, c.x + 2, c.y - 8, 4.5, 1.2);
    Bird(pencil, cr, {c.x + 28, c.y - 2}, 1);
    Bird(pencil, cr, {c.x - 14, c.y - 8}, -1);
}

}  // namespace

void SketchKnockedOutElf(Pencil& pencil, cairo_t* cr) {
    GroundShadow(pencil, cr, 100, Ground + 1, 74);
    pencil.Curve({2, Ground}, {60, Ground - 2}, {130, Ground + 1}, {189, Ground - 1}, 1.3);
    LetterHeap(pencil, cr);
    DroppedBow(pencil, cr, {160, 162});
    FlyingLetters(pencil);
    // The elf is drawn as if on the floor, then laid on top of the heap.
    cairo_save(cr);
    cairo_translate(cr, -10, HeapTop - Ground);
    Legs(pencil, cr);
    FarArm(pencil, cr);
    Tunic(pencil, cr);
    NearArm(pencil, cr);
    Head(pencil, cr);
    Hat(pencil, cr);
    Ear(pencil, cr);
    Orbit(pencil, cr);
    cairo_restore(cr);
}

}  // namespace artgen
