// The first sketch: the stable on the night he was born. The inside is dark
// but for the star's light falling on the manger; a lantern hangs by the
// door, a donkey looks in and a sheep waits outside.
#include <cmath>
#include <numbers>
#include <vector>

#include "intro_sketches.h"

namespace artgen {

using std::numbers::pi;

namespace {

// Cairo's y grows downward, so Ground - 5 lies above the floor line. The floor curve, walls,
// manger legs, posts and tufts hang on this value; the sheep's height is passed in as a number and
// has to be moved along with it.
constexpr double Ground = 186;
// Roof repeats this point as numbers: its board ends start at (30, 90) and run by 122 and -64,
// which gives 152 and 26 at t = 1. Moving the apex means changing those steps too.
constexpr Point Apex{152, 26};
constexpr Point StarAt{276, 22};

// The roof's underside: from the apex down to each eave.
std::vector<Point> Gable() {
    // Serves both as the clip for the dark inside and as the outer edge of the shadow path. The
    // side walls stop at y 184, two above the floor line.
    return {{70, 84}, Apex, {234, 84}, {234, Ground - 2}, {70, Ground - 2}};
}
// The star's light, a wedge from the star to the manger.
std::vector<Point> Beam() {
    // The first corner is (268, 32), outside the gable's right wall at x 234, so users of this
    // wedge have to clip it to the stable.
    return {{StarAt.x - 8, StarAt.y + 10}, {110, 136}, {118, 168}, {200, 168}, {204, 136}};
}

// Placed by the middle of the wool. Wool, legs and head go down in that order, because the head is
// erased out of what is already there.
void Sheep(Pencil& pencil, cairo_t* cr, double cx, double cy) {
    const std::vector<Point> wool = Fluff(cx, cy, 21, 13, 9);
    Erase(cr, wool);
    // The shade region starts 4 below the middle and is wider than the wool's 21 radius, so the
    // wool's own outline bounds the tone at the sides.
    Shade(pencil, cr, wool,
          {{cx - 30, cy + 4}, {cx + 30, cy + 4}, {cx + 30, cy + 30}, {cx - 30, cy + 30}}, 0.9, 2.6,
          0.45);
    pencil.Stroke(wool, 1.2);
    Curls(pencil, cx - 14, cy - 8, cx + 14, cy + 4, 10);
    for (double lx : {cx - 12, cx - 6, cx + 7, cx + 13}) {
        pencil.Line({lx, cy + 11}, {lx, cy + 23}, 1.3);
        pencil.Line({lx - 1, cy + 23}, {lx + 1.5, cy + 23}, 1.0);
    }
    // The head, turned toward the stable, dark against the white wool.
    const std::vector<Point> head = Spline({{cx + 16, cy - 8},
                                            {cx + 24, cy - 12},
                                            {cx + 31, cy - 6},
                                            {cx + 30, cy + 2},
                                            {cx + 24, cy + 3},
                                            {cx + 17, cy}},
                                           true);
    // Clears the curls and shading under the face first; without this they would show through the
    // hatching.
    Erase(cr, head);
    Outline(cr, head);
    pencil.Hatch(0.9, 1.8, 0.55);
    pencil.Stroke(head, 1.2);
    pencil.Stroke({{cx + 20, cy - 10}, {cx + 15, cy - 14}, {cx + 18, cy - 8}}, 1.0);
    pencil.Ellipse(cx + 25, cy - 6, 1.3, 1, 0.9);
}

// The ears come before the head, whose Erase then removes their lower ends so that they seem to
// grow from behind it.
void Donkey(Pencil& pencil, cairo_t* cr) {
    // Looking in over the manger from the right, long ears up.
    const std::vector<Point> head = Spline({{186, 128},
                                            {190, 118},
                                            {200, 108},
                                            {212, 100},
                                            {222, 102},
                                            {232, 118},
                                            {238, 150},
                                            {222, 152},
                                            {214, 130},
                                            {204, 128},
                                            {194, 134}},
                                           true);
    // The second ear is the first moved 9 to the right. They overlap from about x 215 to 218, and
    // since the second is erased and drawn later it stands in front.
    for (double dx : {0.0, 9.0}) {
        const std::vector<Point> ear = Spline(
            {{210 + dx, 104}, {206 + dx, 86}, {210 + dx, 76}, {216 + dx, 86}, {218 + dx, 102}},
            true);
        Erase(cr, ear);
        Shade(pencil, cr, ear, {{212 + dx, 70}, {230 + dx, 70}, {230 + dx, 110}, {212 + dx, 110}},
              0.9, 2.0, 0.45);
        pencil.Stroke(ear, 1.2);
        pencil.Curve({211 + dx, 100}, {210 + dx, 92}, {211 + dx, 86}, {212 + dx, 82}, 0.6);
    }
    Erase(cr, head);
    Shade(pencil, cr, head, {{214, 96}, {250, 96}, {250, 160}, {214, 160}}, 1.0, 2.4, 0.45);
    pencil.Stroke(head, 1.4);
    // Mane along the neck, a sleepy eye, the soft nose.
    for (double t = 0; t < 1; t += 0.2)
        pencil.Line({222 + t * 12, 102 + t * 40}, {227 + t * 12, 100 + t * 40}, 0.7);
    // With y downward, angles 0 to pi give the lower half of the ellipse, a drooping lid.
    pencil.Stroke(EllipsePoints(206, 112, 3, 2, 0, pi), 1.0);
    pencil.Line({203, 110}, {209, 109}, 0.9);
    const std::vector<Point> muzzle =
        Spline({{186, 128}, {188, 120}, {194, 118}, {198, 124}, {196, 132}, {190, 134}}, true);
    // The muzzle is passed as both shape and shade region, so its whole area is toned.
    Shade(pencil, cr, muzzle, muzzle, 0.6, 2.2, 0.45);
    pencil.Ellipse(190, 125, 1.6, 1.2, 0.9);
}

void Manger(Pencil& pencil, cairo_t* cr, Noise& noise) {
    // A light clearing in the stable's shadows round the child, so he reads
    // at a glance; the trough covers its lower half.
    Erase(cr, EllipsePoints(150, 124, 36, 24));
    // Crossed legs at each end, behind and in front.
    for (double x : {122.0, 182.0}) {
        // The legs cross near y 165, just under the trough's bottom at 164. Their tops at 148 lie
        // behind the trough and vanish when it is erased, so the legs have to be drawn first.
        pencil.Stroke({{x - 10, Ground}, {x + 8, 148}}, 1.6);
        pencil.Stroke({{x + 10, Ground}, {x - 8, 148}}, 1.6);
        pencil.Line({x - 9, Ground}, {x + 9, 148}, 0.7);
    }
    // The trough, lit from the star, its planks and end-boards.
    const std::vector<Point> trough{{108, 138}, {196, 138}, {188, 164}, {116, 164}};
    Erase(cr, trough);
    Shade(pencil, cr, trough, {{0, 152}, {300, 152}, {300, 200}, {0, 200}}, -0.6, 3.0, 0.5);
    // Stroke gets a plain list of points, so the first corner is repeated to draw the closing
    // side. The trough itself stays a four-corner shape for filling.
    std::vector<Point> rim = trough;
    rim.push_back(rim.front());
    pencil.Stroke(rim, 1.6);
    for (double y : {146.0, 155.0})
        pencil.Line({108 + (y - 138) * 0.3, y}, {196 - (y - 138) * 0.3, y}, 0.7);
    // The planks above are shortened by 0.3 for each unit down, close to the slope of the
    // end-boards (8 across in 26 down). At y 155 a plank runs from 113.1 to 190.9.
    pencil.Line({104, 137}, {200, 137}, 1.2);
    for (int knot = 0; knot < 3; ++knot)
        pencil.Ellipse(noise.Uniform(124, 180), noise.Uniform(148, 160), 2, 1, 0.5);
    // Straw heaped up and hanging over the edge, the child asleep in it.
    Straw(pencil, 108, 196, 138, 46);
    for (double x = 112; x < 194; x += noise.Uniform(5, 9))
        pencil.Line({x, 138}, {x + noise.Uniform(-3, 3), 138 + noise.Uniform(4, 9)}, 0.5);
    const std::vector<Point> head = EllipsePoints(150, 130, 8, 7);
    // Opens a clean patch in the straw for the face. The outline then covers just the top and
    // sides, so the chin sinks into the straw.
    Erase(cr, head);
    pencil.Stroke(EllipsePoints(150, 130, 8, 7, pi * 0.9, pi * 2.1), 1.1);
    pencil.Stroke(EllipsePoints(147, 130, 2, 1.2, 0.2, pi - 0.2), 0.7);
    pencil.Stroke(EllipsePoints(154, 130, 2, 1.2, 0.2, pi - 0.2), 0.7);
    // Nine rays 18 degrees apart, from 189 to 333 degrees, which is the upper half with y
    // downward. They start at radius 12 by 11, clear of the 8 by 7 head.
    for (int ray = 0; ray < 9; ++ray) {
        const double a = pi * (1.05 + 0.1 * ray);
        pencil.Line({150 + std::cos(a) * 12, 130 + std::sin(a) * 11},
                    {150 + std::cos(a) * 19, 130 + std::sin(a) * 17}, 0.7);
    }
}

void Lantern(Pencil& pencil, cairo_t* cr, Point hook) {
    pencil.Line(hook, {hook.x, hook.y + 8}, 0.7);
    const std::vector<Point> glass{{hook.x - 5, hook.y + 12},
                                   {hook.x + 5, hook.y + 12},
                                   {hook.x + 6, hook.y + 24},
                                   {hook.x - 6, hook.y + 24}};
    // A round glow cut out of the dark wall. Its radius of 16 leaves room for the rays, which end
    // at 14.
    Erase(cr, EllipsePoints(hook.x, hook.y + 18, 16, 16));
    std::vector<Point> frame = glass;
    frame.push_back(frame.front());
    pencil.Stroke(frame, 1.1);
    pencil.Stroke({{hook.x - 6, hook.y + 12}, {hook.x, hook.y + 7}, {hook.x + 6, hook.y + 12}},
                  1.1);
    pencil.Line({hook.x - 7, hook.y + 25}, {hook.x + 7, hook.y + 25}, 1.3);
    pencil.Line({hook.x, hook.y + 12}, {hook.x, hook.y + 24}, 0.5);
    pencil.Stroke(EllipsePoints(hook.x, hook.y + 19, 1.6, 3, 0, 2 * pi), 0.7);
    // Eight rays at 45 degree steps; the 0.2 turn keeps them off the upright and level lines of
    // the frame.
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * pi / 4 + 0.2;
        const Point c{hook.x, hook.y + 18};
        pencil.Line({c.x + std::cos(a) * 10, c.y + std::sin(a) * 10},
                    {c.x + std::cos(a) * 14, c.y + std::sin(a) * 14}, 0.6);
    }
}

void Roof(Pencil& pencil, cairo_t* cr) {
    // Rough boards on the slopes, their ends showing under the eaves.
    const std::vector<Point> left{{30, 90}, Apex, {152, 40}, {44, 98}},
        right{{274, 90}, Apex, {152, 40}, {260, 98}};
    // Erasing the slopes hides what reaches up behind them, such as the post tops at y 80, so the
    // roof has to come after the posts.
    for (const auto& slope : {left, right}) {
        Erase(cr, slope);
        // The first corner tells the sides apart (x 30 or 274) and flips the hatching to mirror
        // it.
        Shade(pencil, cr, slope, slope, slope[0].x < 100 ? 0.5 : -0.5, 4.5, 0.45);
    }
    pencil.Line({28, 90}, Apex, 2.0);
    pencil.Line(Apex, {276, 90}, 2.0);
    pencil.Line({42, 98}, {152, 40}, 1.1);
    pencil.Line({152, 40}, {262, 98}, 1.1);
    // Thirteen board ends a side. Both ends of a mark move up the slope together: at t = 0.5 the
    // left one joins (91, 58) on the ridge edge to (98, 69) on the lower edge.
    for (double t = 0.05; t < 0.97; t += 0.075) {
        pencil.Line({30 + 122 * t, 90 - 64 * t}, {44 + 108 * t, 98 - 58 * t}, 0.7);
        pencil.Line({274 - 122 * t, 90 - 64 * t}, {260 - 108 * t, 98 - 58 * t}, 0.7);
    }
    pencil.Line({26, 92}, {44, 99}, 1.2);
    pencil.Line({278, 92}, {260, 99}, 1.2);
}

}  // namespace

// Drawn from back to front: inside, animals and manger, posts, lantern, roof, then what stands
// outside. Shapes that use Erase cover what came before them, so reordering the calls changes what
// is in front.
void SketchManger(Pencil& pencil, cairo_t* cr) {
    // A reference to the pencil's own generator, shared by the planks, the manger and the tufts.
    // An added or removed draw changes the values that later strokes receive.
    Noise& noise = pencil.noise();
    GroundShadow(pencil, cr, 152, Ground + 2, 132);
    pencil.Curve({4, Ground}, {90, Ground - 3}, {200, Ground + 3}, {300, Ground - 1}, 1.4);
    // The dark inside: planks, then cross-hatching everywhere the beam misses.
    for (double x = 76; x < 232; x += noise.Uniform(10, 13)) {
        // The plank tops follow the roof by distance from the nearer wall. At x 111 the top is 84
        // - 41 * 0.72 = 54.5, and starting 4 lower keeps the line under the slope, as no clip is
        // set yet.
        const double top = 84 - (x < Apex.x ? (x - 70) : (234 - x)) * 0.72;
        pencil.Line({x, top + 4}, {x + noise.Uniform(-1, 1), Ground - 2}, 0.6);
    }
    // Leaves two outlines in one path. The move_to starts the beam as its own subpath; a new_path
    // there would throw the gable away.
    auto shadows = [&] {  // the inside of the stable but for the beam
        Outline(cr, Gable());
        const std::vector<Point> beam = Beam();
        cairo_move_to(cr, beam.front().x, beam.front().y);
        for (const Point& p : beam) cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
    // The clip and the fill rule belong to the saved state, so the restore below undoes both.
    cairo_save(cr);
    Outline(cr, Gable());
    // Clipping also empties the path, which is why shadows() adds the gable again. The clip
    // removes the star end of the beam, which lies outside the gable and would otherwise be
    // hatched.
    cairo_clip(cr);
    // Under even-odd a point inside both outlines counts twice and stays blank: (150, 150) is in
    // the beam, while (80, 150) is in the gable alone and gets hatched.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shadows();
    pencil.Hatch(1.1, 3.0, 0.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Polygon(cr, {{70, 84}, Apex, {234, 84}, {234, 112}, {70, 112}});
    pencil.Hatch(-0.5, 3.4, 0.45);
    cairo_restore(cr);
    pencil.Line({72, 118}, {232, 116}, 1.2);
    // The light's edges, drawn lightly.
    for (double t = 0.1; t < 0.92; t += 0.09) {
        // Steps along the beam's upper edge from (268, 32) to (110, 136), the first two corners in
        // Beam(); t = 0.5 gives (189, 84). Keep the two in step.
        const Point a{StarAt.x - 8 + (110 - StarAt.x + 8) * t,
                      StarAt.y + 10 + (136 - StarAt.y - 10) * t};
        pencil.Line(a, {a.x - 6, a.y + 5}, 0.55);
    }
    Donkey(pencil, cr);
    Manger(pencil, cr, noise);
    // Posts at the corners, rough-hewn.
    for (double x : {62.0, 242.0}) {
        const std::vector<Point> post{{x - 4, 80}, {x + 4, 80}, {x + 4.5, Ground}, {x - 4, Ground}};
        Erase(cr, post);
        Shade(pencil, cr, post, {{x + 1, 0}, {x + 10, 0}, {x + 10, 200}, {x + 1, 200}},
              pi / 2 + 0.05, 1.6, 0.5);
        // Just the long sides are inked: the roof covers the top and the foot runs into the
        // ground.
        pencil.Line(post[0], post[3], 1.5);
        pencil.Line(post[1], post[2], 1.5);
        pencil.Curve({x - 1, 110}, {x, 130}, {x - 2, 150}, {x - 1, 170}, 0.5);
    }
    Lantern(pencil, cr, {82, 96});
    Roof(pencil, cr);
    SketchStar(pencil, StarAt.x, StarAt.y, 13, 1.5);
    // Rays start at 17, outside the star's size of 13. Even ones, upright and level, reach 24 and
    // the diagonals 20.
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * pi / 4, inner = 17, outer = ray % 2 == 0 ? 24 : 20;
        pencil.Line({StarAt.x + std::cos(a) * inner, StarAt.y + std::sin(a) * inner},
                    {StarAt.x + std::cos(a) * outer, StarAt.y + std::sin(a) * outer}, 0.8);
    }
    // The head reaches x 53, short of the left post's edge at 58, and the feet stand at y 183.
    Sheep(pencil, cr, 22, 160);
    for (int tuft = 0; tuft < 14; ++tuft) {
        const double x = noise.Uniform(8, 296);
        pencil.Line({x, Ground}, {x + noise.Uniform(-3, 3), Ground - noise.Uniform(4, 8)}, 0.6);
    }
}

}  // namespace artgen
