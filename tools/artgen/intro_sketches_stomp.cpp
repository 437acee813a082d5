// The boy who had enough, grown old and bearded: sleeves rolled up, one fist
// shaken at the sky, the other strangling this year's socks, stamping so hard
// the ground cracks. Light from the upper left, as in the other sketches.
#include <cmath>
#include <numbers>
#include <vector>

#include "intro_sketches.h"

namespace artgen {

using std::numbers::pi;

namespace {

// The standing boot's sole and the ground line follow this value. The cracks, chips and raised
// boot use plain numbers around it and have to be moved by hand.
constexpr double Ground = 187;

// Everything to the right of x, the shadow side of a form.
std::vector<Point> RightOf(double x) { return {{x, 0}, {200, 0}, {200, 200}, {x, 200}}; }

// Drawn before the legs, with the split centred on x 152 under the raised boot, whose sole spans
// 132 to 174.
void Cracks(Pencil& pencil, cairo_t* cr) {
    pencil.Stroke({{6, Ground}, {60, Ground - 1}, {120, Ground + 1}, {188, Ground}}, 1.3);
    // Where the last stamp landed: the ground split open, widest at the middle.
    const std::vector<std::vector<Point>> cracks{
        {{152, 190}, {140, 192}, {133, 191}, {122, 194}, {112, 193}, {100, 197}},
        {{152, 190}, {162, 192}, {170, 191}, {178, 194}, {190, 194}},
        {{152, 190}, {150, 194}, {154, 196}, {151, 199}},
        {{133, 191}, {130, 196}, {126, 199}},
        {{170, 191}, {174, 188}, {180, 188}}};
    // Three cracks share the start (152, 190). The last two branch from corners of the first two,
    // (133, 191) and (170, 191), so moving such a corner means moving its branch as well.
    for (const auto& crack : cracks) pencil.Stroke(crack, 1.5);
    // A small dark lens over the shared start makes the gap widest there.
    Polygon(cr, {{144, 190}, {152, 188.5}, {160, 190}, {152, 192}});
    pencil.Hatch(0.2, 1.0, 0.6);
    // Chips of ground thrown up, each a triangle whose first corner is repeated to close it.
    for (const Point& chip : {Point{118, 178}, Point{164, 176}, Point{172, 182}, Point{112, 183}}) {
        pencil.Stroke({{chip.x, chip.y},
                       {chip.x + 3, chip.y - 2},
                       {chip.x + 4, chip.y + 1},
                       {chip.x, chip.y}},
                      0.8);
    }
    // Shock lines on either side of the foot.
    pencil.Line({112, 170}, {104, 164}, 0.8);
    pencil.Line({110, 176}, {100, 174}, 0.8);
    pencil.Line({176, 170}, {184, 164}, 0.8);
    pencil.Line({178, 176}, {188, 175}, 0.8);
}

// Nothing is erased here: the leg, boot, trousers and shirt are laid edge to edge instead of
// covering one another.
void StandingLeg(Pencil& pencil, cairo_t* cr) {
    // Tapering from the hip to the ankle.
    const std::vector<Point> leg =
        Spline({{69, 124}, {70, 150}, {74, 176}, {90, 176}, {93, 148}, {97, 138}});
    // Two layers give the form: close hatching right of x 84, away from the light, then a wide one
    // at the opposite slant over the whole leg.
    Shade(pencil, cr, leg, RightOf(84), 0.95, 2.6, 0.5);
    Outline(cr, leg);
    pencil.Hatch(-0.9, 5.5, 0.4);
    // The two sides are inked apart so that no line crosses the hip, where the seat of the
    // trousers joins on, or the ankle, where the boot begins.
    pencil.Stroke(Spline({{69, 124}, {70, 150}, {74, 176}}), 1.4);
    pencil.Stroke(Spline({{97, 138}, {93, 150}, {90, 176}}), 1.3);
    // Folds gathered at the knee and the turned-up hem.
    pencil.Curve({74, 150}, {78, 148}, {82, 150}, {86, 148}, 0.7);
    pencil.Curve({76, 156}, {80, 155}, {84, 157}, {88, 155}, 0.6);
    pencil.Stroke({{73, 170}, {82, 172}, {91, 170}}, 1.0);
    // A big boot with its toe to the left.
    const std::vector<Point> boot = Spline(
        {{72, 174}, {92, 174}, {96, 184}, {92, Ground}, {60, Ground}, {56, 183}, {62, 178}}, true);
    // Outline lays down the path that the following Hatch fills. Shade takes its shape as an
    // argument instead.
    Outline(cr, boot);
    pencil.Hatch(0.8, 2.2, 0.55);
    Shade(pencil, cr, boot, RightOf(80), -0.8, 2.4, 0.5);
    pencil.Stroke(boot, 1.5);
    pencil.Line({58, Ground - 2}, {95, Ground - 2}, 0.9);
    pencil.Curve({64, 178}, {68, 182}, {76, 180}, {78, 176}, 0.6);
}

// The outline runs from the hip over the knee to the ankle, then back along the underside, so
// points 0 to 4 are the outer edge and 5 to 8 the inner one.
void RaisedLeg(Pencil& pencil, cairo_t* cr) {
    // Thigh out to the side, knee high, shin straight down over the crack.
    const std::vector<Point> leg = Spline({{104, 126},
                                           {126, 112},
                                           {146, 106},
                                           {154, 116},
                                           {150, 150},
                                           {139, 150},
                                           {137, 128},
                                           {118, 136},
                                           {100, 142}},
                                          true);
    Outline(cr, leg);
    pencil.Hatch(-0.9, 5.5, 0.4);
    // This region lies below a line falling from y 130 at x 100 to y 118 at x 200, so it darkens
    // the underside of the thigh and the shin. The next call adds another layer to the right of x
    // 146, the darkest part.
    Shade(pencil, cr, leg, {{100, 130}, {200, 118}, {200, 200}, {100, 200}}, 0.95, 2.6, 0.5);
    Shade(pencil, cr, leg, RightOf(146), 0.3, 2.8, 0.45);
    // Again two separate edges, using the same points as the filled shape. A change to the shape
    // has to be made here too, or the ink and the tone part company.
    pencil.Stroke(Spline({{104, 126}, {126, 112}, {146, 106}, {154, 116}, {150, 150}}), 1.4);
    pencil.Stroke(Spline({{100, 142}, {118, 136}, {137, 128}, {139, 150}}), 1.3);
    pencil.Curve({136, 118}, {140, 124}, {142, 128}, {140, 134}, 0.7);
    pencil.Curve({124, 120}, {128, 124}, {130, 126}, {128, 130}, 0.6);
    pencil.Stroke({{138, 146}, {144, 148}, {151, 146}}, 1.0);
    // The boot, sole down, ready to come down again.
    const std::vector<Point> boot = Spline(
        {{136, 148}, {154, 148}, {158, 154}, {172, 158}, {174, 164}, {132, 164}, {132, 156}}, true);
    // The sole is at y 164, 23 above the ground line; that gap holds the motion strokes below.
    Outline(cr, boot);
    pencil.Hatch(0.8, 2.2, 0.55);
    Shade(pencil, cr, boot, RightOf(150), -0.8, 2.4, 0.5);
    pencil.Stroke(boot, 1.5);
    pencil.Line({132, 162}, {174, 162}, 0.9);
    // It is on its way down.
    for (double x : {136.0, 146.0, 156.0, 166.0})
        pencil.Line({x, 168}, {x, x == 146.0 || x == 156.0 ? 181.0 : 176.0}, 0.7);
    // Negative angles are above the centre with y downward. Both arcs sweep past the outside of
    // the knee and shin, the outer one shorter so that the pair fades out.
    pencil.Stroke(EllipsePoints(118, 150, 50, 44, -0.95, -0.3), 0.7);
    pencil.Stroke(EllipsePoints(118, 150, 56, 50, -0.85, -0.4), 0.6);
}

// Comes after the legs because it fills the gap left open between their inner edges and carries
// the belt across both.
void Trousers(Pencil& pencil, cairo_t* cr) {
    // The seat of the trousers between the legs, and the belt.
    const std::vector<Point> seat = Spline(
        {{70, 122}, {118, 120}, {104, 128}, {98, 140}, {94, 144}, {84, 132}, {70, 128}}, true);
    Outline(cr, seat);
    pencil.Hatch(-0.9, 5.5, 0.4);
    Shade(pencil, cr, seat, RightOf(96), 0.95, 2.6, 0.5);
    pencil.Stroke({{70, 120}, {94, 121}, {118, 118}}, 1.3);
    pencil.Stroke({{70, 126}, {94, 127}, {116, 124}}, 1.3);
    // The belt's band, four corners taken from the ends of the two lines just drawn.
    Polygon(cr, {{70, 120}, {118, 118}, {116, 124}, {70, 126}});
    pencil.Hatch(0.9, 1.8, 0.5);
    pencil.Stroke({{89, 119}, {99, 119}, {99, 128}, {89, 128}, {89, 119}}, 1.0);
    pencil.Curve({96, 132}, {97, 136}, {96, 140}, {95, 143}, 0.8);
}

// The hem runs from (118, 120) to (70, 122), right at the belt, so shirt and trousers meet there.
void Shirt(Pencil& pencil, cairo_t* cr) {
    const std::vector<Point> shirt = Spline({{72, 72},
                                             {94, 68},
                                             {116, 70},
                                             {122, 84},
                                             {120, 104},
                                             {118, 120},
                                             {70, 122},
                                             {67, 102},
                                             {66, 84}},
                                            true);
    // One region for the far side and one for the band above the belt. They overlap at the lower
    // right, which comes out darkest.
    Shade(pencil, cr, shirt, RightOf(108), 1.0, 3.0, 0.45);
    Shade(pencil, cr, shirt, {{60, 108}, {130, 104}, {130, 124}, {60, 124}}, 1.0, 3.2, 0.45);
    pencil.Stroke(shirt, 1.5);
    // Braces over the shoulders, and the creases of a shirt pulled tight.
    for (double x : {80.0, 108.0}) {
        // The test on x picks the side, so both braces lean inward: the left goes from 80 to 82 on
        // its way down, the right from 108 to 106.
        pencil.Stroke(Spline({{x, 70}, {x + (x < 90 ? 1 : -1), 96}, {x + (x < 90 ? 2 : -2), 120}}),
                      1.1);
        pencil.Stroke(
            Spline(
                {{x + 5, 70}, {x + 5 + (x < 90 ? 1 : -1), 96}, {x + 5 + (x < 90 ? 2 : -2), 120}}),
            1.1);
        // The strap is filled with straight edges between its end points, 5 wide from top to
        // bottom.
        Polygon(
            cr,
            {{x, 70}, {x + 5, 70}, {x + 5 + (x < 90 ? 2 : -2), 120}, {x + (x < 90 ? 2 : -2), 120}});
        pencil.Hatch(0.6, 1.8, 0.45);
    }
    pencil.Curve({70, 96}, {74, 100}, {76, 104}, {76, 110}, 0.6);
    pencil.Curve({116, 92}, {114, 98}, {116, 104}, {112, 110}, 0.6);
}

// An arm from the shoulder, the sleeve rolled up above the elbow, then the
// bare forearm to a clenched fist.
void Arm(Pencil& pencil, cairo_t* cr, Point shoulder, Point elbow, Point fist, bool shaded) {
    // Gives a vector of length w at right angles to a-b, for stepping to either side of a limb.
    // The points must differ, since their distance is the divisor. For shoulder (118, 78), elbow
    // (140, 72) and w 7.5 it gives about (2.0, 7.2).
    auto normal = [](Point a, Point b, double w) {
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        return Point{-(b.y - a.y) / len * w, (b.x - a.x) / len * w};
    };
    const Point n1 = normal(shoulder, elbow, 7.5), n2 = normal(elbow, fist, 5);
    // The cuff sits 12 percent of the way back from the elbow. With the points above that is
    // (137.4, 72.7), and both the sleeve and the forearm end there.
    const Point roll{elbow.x + (shoulder.x - elbow.x) * 0.12,
                     elbow.y + (shoulder.y - elbow.y) * 0.12};
    // The sleeve rounds over the shoulder.
    const Point start{shoulder.x + (elbow.x - shoulder.x) * 0.15,
                      shoulder.y + (elbow.y - shoulder.y) * 0.15};
    // A point 8 percent beyond the shoulder, away from the elbow. As the sleeve's first spline
    // point it makes a rounded end instead of a square one.
    const Point cap{shoulder.x - (elbow.x - shoulder.x) * 0.08,
                    shoulder.y - (elbow.y - shoulder.y) * 0.08};
    const std::vector<Point> sleeve = Spline({cap,
                                              {start.x + n1.x, start.y + n1.y},
                                              {roll.x + n1.x, roll.y + n1.y},
                                              {roll.x - n1.x, roll.y - n1.y},
                                              {start.x - n1.x, start.y - n1.y}},
                                             true);
    // The forearm tapers from the elbow to the wrist.
    const std::vector<Point> forearm{{roll.x + n2.x * 1.25, roll.y + n2.y * 1.25},
                                     {fist.x + n2.x * 0.7, fist.y + n2.y * 0.7},
                                     {fist.x - n2.x * 0.7, fist.y - n2.y * 0.7},
                                     {roll.x - n2.x * 1.25, roll.y - n2.y * 1.25}};
    // The forearm narrows from a half width of 6.25 at the cuff to 3.5 at the fist, and is drawn
    // first so that the sleeve can cover its upper end.
    Outline(cr, forearm);
    if (shaded) pencil.Hatch(1.0, 3.0, 0.45);
    // Points 0 and 1 are one side, 3 and 2 the other. The ends stay open because the cuff and the
    // fist cover them.
    pencil.Line(forearm[0], forearm[1], 1.3);
    pencil.Line(forearm[3], forearm[2], 1.3);
    // A few hairs on the forearm.
    for (double t : {0.3, 0.5, 0.7}) {
        // Hairs root 30, 50 and 70 percent along the forearm, a little off its centre line and
        // inside its edge.
        const Point p{roll.x + (fist.x - roll.x) * t + n2.x * 0.3,
                      roll.y + (fist.y - roll.y) * t + n2.y * 0.3};
        pencil.Line(p, {p.x + n2.x * 0.35 + 1, p.y + n2.y * 0.35 - 1}, 0.4);
    }
    // Puts the sleeve in front of the forearm and of the shirt already drawn beneath it.
    Erase(cr, sleeve);
    Outline(cr, sleeve);
    // Smaller spacing means a darker sleeve. A shaded arm gets 2.6 here and the hatched forearm
    // above; the other has a light sleeve and a bare white forearm.
    pencil.Hatch(1.0, shaded ? 2.6 : 4.0, 0.45);
    pencil.Stroke(sleeve, 1.4);
    // The roll itself: a fat band across the arm with a fold in it.
    const double len = std::hypot(shoulder.x - elbow.x, shoulder.y - elbow.y);
    // Half the cuff's length as a vector toward the shoulder, so the band is 7 long in all.
    const Point along{(shoulder.x - elbow.x) / len * 3.5, (shoulder.y - elbow.y) / len * 3.5};
    // The band's half width is 1.15 times 7.5, about 8.6, so it stands out roughly 1.1 beyond the
    // sleeve on both sides.
    const Point a{roll.x + n1.x * 1.15, roll.y + n1.y * 1.15},
        b{roll.x - n1.x * 1.15, roll.y - n1.y * 1.15};
    std::vector<Point> cuff{{a.x + along.x, a.y + along.y},
                            {b.x + along.x, b.y + along.y},
                            {b.x - along.x, b.y - along.y},
                            {a.x - along.x, a.y - along.y}};
    Erase(cr, cuff);
    if (shaded)
        Shade(pencil, cr, cuff, {roll, b, {b.x + along.x * 3, b.y + along.y * 3}}, 1.0, 2.2, 0.45);
    // Closed after the shading, so that Erase and Shade get four corners and Stroke gets the fifth
    // that draws the last side.
    cuff.push_back(cuff.front());
    pencil.Stroke(cuff, 1.3);
    pencil.Line({roll.x + n1.x * 0.3 + along.x, roll.y + n1.y * 0.3 + along.y},
                {roll.x + n1.x * 0.1 - along.x * 0.6, roll.y + n1.y * 0.1 - along.y * 0.6}, 0.6);
}

// A clenched fist seen from the knuckles: four fingers curled, the thumb across.
void Fist(Pencil& pencil, cairo_t* cr, Point c, double tilt) {
    // The turn and shift are needed just while the outline's points are converted. Restoring
    // straight afterwards keeps them from bending later strokes.
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, tilt);
    const std::vector<Point> fist =
        Spline({{-7, -6}, {0, -8}, {7, -6}, {9, 1}, {6, 7}, {-4, 8}, {-8, 3}}, true);
    std::vector<Point> world;
    for (Point p : fist) {
        double x = p.x, y = p.y;
        cairo_user_to_device(cr, &x, &y);
        world.push_back({x, y});
    }
    cairo_restore(cr);
    // The same turn and shift worked out by hand, for details given in the fist's own coordinates.
    // With c (149, 38) and tilt -0.2, at(-7, -1) is about (141.9, 38.4).
    auto at = [&](double x, double y) {
        return Point{c.x + x * std::cos(tilt) - y * std::sin(tilt),
                     c.y + x * std::sin(tilt) + y * std::cos(tilt)};
    };
    // Clears the wrist, and for the lower fist the top of the sock, so the hand appears to close
    // round them.
    Erase(cr, world);
    Outline(cr, world);
    cairo_save(cr);
    // Limits the hatching to the fist's right part, from 2 to 12 in its own frame, so the shadow
    // turns with the tilt. Clipping empties the path, so the outline is laid again before Hatch.
    Outline(cr, {at(2, -10), at(12, -10), at(12, 10), at(2, 10)});
    cairo_clip(cr);
    Outline(cr, world);
    pencil.Hatch(1.0, 2.4, 0.45);
    cairo_restore(cr);
    pencil.Stroke(world, 1.5);
    // Three short lines divide the knuckles into four fingers.
    for (double x : {-3.5, 0.0, 3.5}) pencil.Line(at(x, -7), at(x, -2), 0.7);
    pencil.Curve(at(-7, -1), at(-3, 1), at(2, 1), at(6, 3), 0.9);
}

// This year's present, hanging limp from his fist: ribbed top, heel and toe.
void Sock(Pencil& pencil, cairo_t* cr, Point top) {
    // Everything hangs from top, the middle of the opening. The foot turns left to x - 16 and the
    // lowest points are 40 down.
    const std::vector<Point> sock = Spline({{top.x - 5, top.y},
                                            {top.x + 5, top.y},
                                            {top.x + 6, top.y + 22},
                                            {top.x + 4, top.y + 34},
                                            {top.x - 4, top.y + 40},
                                            {top.x - 14, top.y + 40},
                                            {top.x - 16, top.y + 34},
                                            {top.x - 8, top.y + 28},
                                            {top.x - 5, top.y + 20}},
                                           true);
    Erase(cr, sock);
    Shade(pencil, cr, sock, RightOf(top.x + 1), 1.0, 2.4, 0.45);
    pencil.Stroke(sock, 1.3);
    // Four ribs, at -3, -0.5, 2 and 4.5, within the opening's half width of 5.
    for (double x = -3; x < 5; x += 2.5)
        pencil.Line({top.x + x, top.y + 1}, {top.x + x, top.y + 7}, 0.5);
    pencil.Line({top.x - 5, top.y + 8}, {top.x + 5.5, top.y + 8}, 0.9);
    for (double y : {13.0, 18.0}) pencil.Line({top.x - 5, top.y + y}, {top.x + 6, top.y + y}, 0.9);
    pencil.Curve({top.x - 4.5, top.y + 30}, {top.x - 2, top.y + 31}, {top.x + 2, top.y + 32},
                 {top.x + 4.5, top.y + 31}, 0.7);
    pencil.Curve({top.x - 10, top.y + 31}, {top.x - 12, top.y + 34}, {top.x - 12, top.y + 38},
                 {top.x - 10, top.y + 40}, 0.7);
}

// The lower face is left open here, for Beard to cover. Features are mostly placed from a literal
// 94, the same as c.x, so changing c alone would move the dome and leave the face behind.
void Head(Pencil& pencil, cairo_t* cr) {
    const Point c{94, 40};
    // Bald dome, red with fury: the far side shaded, wrinkles on the brow.
    const std::vector<Point> dome = EllipsePoints(c.x, c.y, 15, 17);
    Shade(pencil, cr, dome, RightOf(100), 1.0, 2.6, 0.45);
    // The arc covers the top and sides of the dome; the jaw gets no line.
    pencil.Stroke(EllipsePoints(c.x, c.y, 15, 17, pi * 0.9, pi * 2.1), 1.5);
    pencil.Curve({86, 29}, {90, 27}, {98, 27}, {102, 29}, 0.6);
    pencil.Curve({88, 32}, {92, 31}, {97, 31}, {100, 32}, 0.5);
    // Ears, with tufts of white hair behind them.
    pencil.Stroke(Spline({{80, 38}, {76, 37}, {75, 43}, {78, 49}, {81, 49}}), 1.2);
    pencil.Stroke(Spline({{108, 38}, {112, 37}, {113, 43}, {110, 49}, {107, 49}}), 1.2);
    for (int i = 0; i < 4; ++i) {
        // The roots are 2 apart and the tips 3, so the tufts fan out. The .0 matters: inside
        // braces a computed int would not convert to double.
        pencil.Curve({79, 32.0 + i * 2}, {75, 30.0 + i * 2}, {73, 31.0 + i * 3}, {71, 29.0 + i * 3},
                     0.6);
        pencil.Curve({109, 32.0 + i * 2}, {113, 30.0 + i * 2}, {115, 31.0 + i * 3},
                     {117, 29.0 + i * 3}, 0.6);
    }
    // Bushy brows crashed down into a V.
    for (double side : {-1.0, 1.0}) {
        // side mirrors the brow about x 94. The inner end is at y 40 and the outer at 33, and as y
        // grows downward this slopes down to the nose.
        const std::vector<Point> brow = Spline({{94 + side * 2, 40},
                                                {94 + side * 7, 35},
                                                {94 + side * 13, 33},
                                                {94 + side * 12, 36},
                                                {94 + side * 7, 38.5}},
                                               true);
        Outline(cr, brow);
        pencil.Hatch(side * 0.6, 1.2, 0.6);
        pencil.Stroke(brow, 0.9);
        pencil.Line({94 + side * 12, 33}, {94 + side * 15, 30}, 0.6);
        pencil.Line({94 + side * 10, 33}, {94 + side * 12, 29.5}, 0.5);
    }
    pencil.Line({93, 34}, {93.5, 38}, 0.5);
    pencil.Line({95.5, 34}, {95, 38}, 0.5);
    for (double ex : {88.0, 100.0}) {
        pencil.Stroke(EllipsePoints(ex, 43.5, 3.2, 2.2, pi * 1.05, pi * 1.95), 0.8);
        // Starts a fresh path, since an arc is otherwise joined by a line to the current point.
        cairo_new_path(cr);
        // Pupils sit 0.8 nearer the nose than the lids, at 88.8 and 99.2, for a glare.
        cairo_arc(cr, ex + (ex < 94 ? 0.8 : -0.8), 43.5, 1.4, 0, 2 * pi);
        SetColour(cr, 0x303034, 0.9);
        cairo_fill(cr);
    }
    // A big round nose.
    const std::vector<Point> nose =
        Spline({{91, 44}, {89, 50}, {92, 53}, {97, 53}, {99, 49}, {97, 44}});
    pencil.Stroke(nose, 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, 97, 51, 2.2, 0, 2 * pi);
    pencil.Hatch(0.9, 1.5, 0.4);
}

void Beard(Pencil& pencil, cairo_t* cr) {
    // Long and white, swinging to the right as he stamps; left white but for
    // its strands and a little shade on the far side.
    const std::vector<Point> beard = Spline({{80, 49},
                                             {85, 55},
                                             {94, 56},
                                             {103, 55},
                                             {108, 49},
                                             {113, 58},
                                             {112, 76},
                                             {110, 94},
                                             {106, 108},
                                             {104, 116},
                                             {98, 106},
                                             {88, 92},
                                             {80, 76},
                                             {76, 60}},
                                            true);
    // Clears the chin, shirt and braces behind the beard, so this has to follow both Head and
    // Shirt.
    Erase(cr, beard);
    Shade(pencil, cr, beard, RightOf(106), 1.1, 3.2, 0.4);
    // The outline starts at the right ear and goes round below to the left one. The top edge is
    // left without ink, as it lies across the face.
    pencil.Stroke(Spline({{108, 49},
                          {113, 58},
                          {112, 76},
                          {110, 94},
                          {106, 108},
                          {104, 116},
                          {98, 106},
                          {88, 92},
                          {80, 76},
                          {76, 60},
                          {80, 49}}),
                  1.3);
    // Locks of hair, each a wave that follows the swing.
    Noise& noise = pencil.noise();
    // The sine makes the middle locks longest, following the taper: before noise, the first is
    // about 27 long and the fourth 50. The control points pull left, then right, for the wave.
    for (int i = 0; i < 7; ++i) {
        const double x = 83 + i * 3.8 + noise.Uniform(-1, 1), y = 66 + noise.Uniform(-2, 4);
        const double len = 20 + 30 * std::sin(pi * (i + 0.5) / 7) + noise.Uniform(-3, 3);
        pencil.Curve({x, y}, {x - 4, y + len * 0.35}, {x + 5, y + len * 0.65},
                     {x + 4 + i * 0.4, y + len}, 0.6);
    }
    for (const Point& curl : {Point{86, 82}, Point{100, 92}, Point{92, 100}})
        pencil.Stroke(EllipsePoints(curl.x, curl.y, 2.5, 3.5, -0.5, pi), 0.5);
    // The moustache over a mouth wide open in a roar.
    // The mouth wide open in a roar: dark, a row of teeth along the top.
    const std::vector<Point> mouth =
        Spline({{86, 61}, {94, 59}, {102, 61}, {101, 67}, {94, 71}, {87, 67}}, true);
    Outline(cr, mouth);
    pencil.Hatch(0.8, 1.4, 0.6);
    // The path is laid again for a second hatching at the opposite slant; the two crossing make
    // the mouth dark.
    Outline(cr, mouth);
    pencil.Hatch(-0.8, 1.6, 0.5);
    const std::vector<Point> teeth{{87, 61},    {94, 59.5}, {101, 61},
                                   {100, 63.5}, {94, 62.5}, {88, 63.5}};
    // Teeth are made by clearing part of the dark. The lip line comes afterwards because clearing
    // along the top edge would eat into it.
    Erase(cr, teeth);
    pencil.Stroke(mouth, 1.2);
    pencil.Stroke({{88, 63.5}, {94, 62.5}, {100, 63.5}}, 0.7);
    for (double x : {91.0, 94.0, 97.0}) pencil.Line({x, 60.5}, {x, 62.8}, 0.5);
    pencil.Curve({90, 69}, {92, 67}, {96, 67}, {98, 69}, 0.6);
    for (double side : {-1.0, 1.0}) {
        const std::vector<Point> tache = Spline({{94, 54},
                                                 {94 + side * 7, 53},
                                                 {94 + side * 14, 57},
                                                 {94 + side * 17, 62},
                                                 {94 + side * 11, 60},
                                                 {94 + side * 4, 59}},
                                                true);
        // The moustache goes on after the mouth, so its lower edge lies over the upper lip.
        Erase(cr, tache);
        pencil.Stroke(tache, 1.1);
        pencil.Curve({94 + side * 3, 56}, {94 + side * 7, 56}, {94 + side * 11, 58},
                     {94 + side * 14, 60}, 0.5);
    }
}

// Steam blasting out of both ears in a widening jet that ends in a cloud.
void Steam(Pencil& pencil, cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        // 94 plus or minus 19 gives 75 and 113, the outer edges of the ears in Head.
        const double ear = 94 + side * 19;
        for (double spread : {-1.0, 0.0, 1.0}) {
            // The three lines are 1 apart at the ear and 4.5 apart at the far end, so the jet
            // widens from 2 to 9.
            pencil.Curve({ear, 40 + spread}, {ear + side * 6, 38 + spread * 2},
                         {ear + side * 10, 34 + spread * 3}, {ear + side * 14, 28 + spread * 4.5},
                         spread == 0 ? 0.8 : 0.6);
        }
        const Point puff{ear + side * 22, 20};
        const std::vector<Point> cloud = Fluff(puff.x, puff.y, 11, 8, 7);
        // The right cloud is centred on (135, 20) and overlaps the shake lines round the raised
        // fist; clearing it puts the steam in front.
        Erase(cr, cloud);
        pencil.Stroke(cloud, 1.0);
        pencil.Stroke(Fluff(puff.x + side * 9, puff.y - 12, 6, 5, 5), 0.8);
        // Mirroring an angle a gives pi - a, which also swaps start and end, so the left side runs
        // from pi - 1.4 to pi - 0.3.
        pencil.Stroke(EllipsePoints(puff.x, puff.y, 7, 4.5, side > 0 ? 0.3 : pi - 1.4,
                                    side > 0 ? 1.4 : pi - 0.3),
                      0.5);
        pencil.Curve({puff.x + side * 14, puff.y - 20}, {puff.x + side * 12, puff.y - 22},
                     {puff.x + side * 16, puff.y - 24}, {puff.x + side * 14, puff.y - 27}, 0.6);
    }
}

}  // namespace

// Works from the ground up and from back to front. The legs, trousers and shirt fit against each
// other, while the arms, sock, fists, beard and steam clear their own space and so depend on being
// drawn after what they cover.
void SketchStomp(Pencil& pencil, cairo_t* cr) {
    GroundShadow(pencil, cr, 104, Ground + 1, 70);
    Cracks(pencil, cr);
    StandingLeg(pencil, cr);
    RaisedLeg(pencil, cr);
    Trousers(pencil, cr);
    Shirt(pencil, cr);
    // Left: the fist shaken at the sky. Right: the fist that holds the socks.
    Arm(pencil, cr, {118, 78}, {140, 72}, {148, 44}, true);
    // The fist is centred 6 above the point where the forearm ends, so the wrist is hidden inside
    // it.
    Fist(pencil, cr, {149, 38}, -0.2);
    for (double r : {13.0, 17.0})
        pencil.Stroke(EllipsePoints(149, 38, r, r, -pi * 0.95, -pi * 0.6), 0.7);
    pencil.Stroke(EllipsePoints(149, 38, 14, 14, -pi * 0.35, -pi * 0.1), 0.7);
    // Bent at the elbow, the socks held out from his side.
    Arm(pencil, cr, {70, 78}, {50, 100}, {58, 122}, false);
    // Drawn between the arm and the fist. The sock's top at y 129 lies within the fist, whose
    // lower edge is near 132, so the hand grips it.
    Sock(pencil, cr, {57, 129});
    Fist(pencil, cr, {58, 124}, 0.1);
    Head(pencil, cr);
    // Has to follow Head directly or later: it covers the open jaw and adds the mouth and
    // moustache to the face.
    Beard(pencil, cr);
    Steam(pencil, cr);
}

}  // namespace artgen
