// The Christmas tree at the left of the play screen, the stocking and the wreath.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "draw_util.h"
#include "play_parts.h"

namespace artgen {

using std::numbers::pi;

namespace {

// Tiers, tub, garlands, baubles, lights and star are all placed from this x, so changing it moves
// the whole tree.
constexpr double TreeX = 112;  // the trunk's centre line
// Both palettes are indexed by a running counter modulo their size, so colours can be added or
// removed without touching the loops.
constexpr std::array<uint32_t, 5> BulbColours{0xFFD040, 0xFF4030, 0x50A0FF, 0x60FF70, 0xFF9020};
constexpr std::array<uint32_t, 4> BaubleColours{0xC01828, 0xE0A020, 0x2050C0, 0xB8C0D0};

// Heights in drawing units with y growing downwards, so top is less than bottom. The half width is
// the one at the hem; the apex is a single point on the centre line.
struct Tier {
    double top, bottom, halfWidth;
};

// Bottom tier first, so the upper ones overlap it.
constexpr std::array<Tier, 6> Tiers{{
    {250, 420, 128},
    {195, 350, 108},
    {150, 290, 88},
    {110, 232, 68},
    {78, 176, 48},
    {52, 122, 30},
}};

// Leaves one closed outline as the current path: from the apex down the right side, along the hem
// from right to left, and up the left side. The hem draws random numbers, so a second call gives a
// different shape.
void TierPath(cairo_t* cr, const Tier& t, Noise& noise) {
    // Wider tiers get more scallops of similar size: a half width of 128 gives 7 + 2 = 9, each
    // about 28 wide, and 30 gives 1 + 2 = 3, each 20 wide.
    const int scallops = static_cast<int>(t.halfWidth / 18) + 2;
    cairo_move_to(cr, TreeX, t.top);
    cairo_curve_to(cr, TreeX + t.halfWidth * 0.3, t.top + (t.bottom - t.top) * 0.4,
                   TreeX + t.halfWidth * 0.8, t.bottom - 14, TreeX + t.halfWidth, t.bottom);
    const double step = 2 * t.halfWidth / scallops;
    for (int s = 0; s < scallops; ++s) {
        // The last scallop ends at TreeX - halfWidth, just where the curve up the left side has to
        // begin.
        const double x1 = TreeX + t.halfWidth - step * (s + 1);
        const double sag = noise.Uniform(6, 11);
        // Both control points lie above the hem, so each scallop arches up between two points that
        // hang down.
        cairo_curve_to(cr, x1 + step * 0.75, t.bottom - sag, x1 + step * 0.25, t.bottom - sag, x1,
                       t.bottom + noise.Uniform(-2, 3));
    }
    cairo_curve_to(cr, TreeX - t.halfWidth * 0.8, t.bottom - 14, TreeX - t.halfWidth * 0.3,
                   t.top + (t.bottom - t.top) * 0.4, TreeX, t.top);
    cairo_close_path(cr);
}

void PaintNeedles(cairo_t* cr, const Tier& t, Noise& noise) {
    // The count follows the area, which keeps the density alike on all tiers: 128 * 170 / 9 gives
    // 2417 needles at the bottom, 30 * 70 / 9 gives 233 at the top.
    const int count = static_cast<int>(t.halfWidth * (t.bottom - t.top) / 9);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // The square root makes the needles thicken in step with the widening triangle. A draw of
        // 0.25 gives v = 0.5, so a quarter of them fall in the upper half, which holds a quarter
        // of the area.
        const double v = std::sqrt(noise.Uniform(0, 1));
        const double y = t.top + v * (t.bottom - t.top);
        const double side = noise.Uniform(-1, 1);
        const double x = TreeX + side * v * t.halfWidth;
        const double len = noise.Uniform(4, 9);
        // An angle of pi / 2 points straight down. At the right edge it falls to about 0.47, out
        // to the right and slightly down, and the left edge mirrors that.
        const double angle = pi / 2 - side * 1.1 + noise.Normal(0.2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(angle) * len, y + std::sin(angle) * len);
        // Needles on the left catch the lights, those deep inside stay dark.
        const double lit = std::clamp(0.5 - side * 0.4 + noise.Normal(0.25), 0.0, 1.0);
        // Before the jitter, lit runs from 0.9 at the left edge to 0.1 at the right. Each needle
        // has its own colour and opacity, so each needs its own stroke.
        SetColour(cr, Mix(0x0E3A1E, 0x5AA050, lit), noise.Uniform(0.35, 0.75));
        cairo_stroke(cr);
    }
}

void PaintTier(cairo_t* cr, const Tier& t, Noise& noise) {
    TierPath(cr, t, noise);
    // The copy lets the fill and the clip share one outline. Calling TierPath again would draw a
    // new random hem and also shift every later random number.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_pattern_t* fill =
        cairo_pattern_create_linear(TreeX - t.halfWidth, t.top, TreeX + t.halfWidth, t.bottom);
    AddStop(fill, 0, 0x2E7038);
    AddStop(fill, 0.5, 0x185226);
    AddStop(fill, 1, 0x0A2E16);
    FillWith(cr, fill);
    // A cairo clip can only shrink until it is restored. Without this pair the following tiers and
    // ornaments would be cut to this tier's shape.
    cairo_save(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    // Shade near the top, where the tier above throws its shadow.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, t.top, 0, t.bottom);
    AddStop(shade, 0, 0x021008, 0.55);
    AddStop(shade, 0.45, 0x021008, 0.0);
    PaintWith(cr, shade);
    PaintNeedles(cr, t, noise);
    cairo_restore(cr);
    cairo_path_destroy(outline);
}

// The strip is 22 wide and centred on the trunk, with its gradient running across it so that the
// left side is lit.
void PaintBark(cairo_t* cr, double top, double bottom) {
    cairo_rectangle(cr, TreeX - 11, top, 22, bottom - top);
    cairo_pattern_t* bark = cairo_pattern_create_linear(TreeX - 11, 0, TreeX + 11, 0);
    AddStop(bark, 0, 0x5A3418);
    AddStop(bark, 0.4, 0x3A200C);
    AddStop(bark, 1, 0x1A0C04);
    FillWith(cr, bark);
}

// A cylinder's colour across its width: lit on the left, a highlight, then shade.
cairo_pattern_t* RoundShading(double left, double right, uint32_t colour) {
    // The gradient varies only in x, so it fits a shape of any height between left and right. The
    // caller owns the returned pattern: PaintTrunk either destroys it or hands it to FillWith.
    cairo_pattern_t* shade = cairo_pattern_create_linear(left, 0, right, 0);
    AddStop(shade, 0, Mix(colour, 0x000000, 0.3));
    AddStop(shade, 0.22, Mix(colour, 0xFFFFFF, 0.35));
    AddStop(shade, 0.3, Mix(colour, 0xFFFFFF, 0.15));
    AddStop(shade, 0.6, colour);
    AddStop(shade, 1, Mix(colour, 0x000000, 0.7));
    return shade;
}

// The lower half of an ellipse, the front of a round rim, drawn left to right.
void FrontArc(cairo_t* cr, double cy, double rx, double ry) {
    // The unit circle is stretched only while the path is built. Restoring before the caller
    // strokes keeps the line equally thick all round. The arc joins on to a current point if there
    // is one, so callers wanting it alone start a new path first.
    cairo_save(cr);
    cairo_translate(cr, TreeX, cy);
    cairo_scale(cr, rx, ry);
    // Going from pi down to 0 passes through pi / 2, which is the bottom because y grows
    // downwards.
    cairo_arc_negative(cr, 0, 0, 1, pi, 0);
    cairo_restore(cr);
}

void PaintTrunk(cairo_t* cr) {
    // A round red tub with gold hoops, the trunk standing in its soil.
    constexpr double Top = 430, Bottom = 470, TopR = 34, BottomR = 28;
    cairo_save(cr);
    // The floor shadow is shifted to the right, away from the lit left side of the tub.
    cairo_translate(cr, TreeX + 6, Bottom + 2);
    cairo_scale(cr, BottomR + 10, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    SetColour(cr, 0x000000, 0.35);
    cairo_fill(cr);
    cairo_move_to(cr, TreeX - TopR, Top);
    cairo_line_to(cr, TreeX - BottomR, Bottom);
    FrontArc(cr, Bottom, BottomR, 4);
    cairo_line_to(cr, TreeX + TopR, Top);
    // Closing draws a straight line across the rim, which the soil ellipse then covers.
    cairo_close_path(cr);
    cairo_pattern_t* tub = RoundShading(TreeX - TopR, TreeX + TopR, 0xB01828);
    FillWith(cr, tub);
    for (double y : {437.0, 462.0}) {
        // The tub tapers, so the hoop radius is interpolated between rim and foot: about 32.95 at
        // y = 437 and 29.2 at y = 462. A fixed radius would miss the sides.
        const double r = TopR + (BottomR - TopR) * (y - Top) / (Bottom - Top);
        cairo_new_path(cr);
        FrontArc(cr, y, r, 4);
        cairo_pattern_t* gold = RoundShading(TreeX - r, TreeX + r, 0xD8A840);
        cairo_set_source(cr, gold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_pattern_destroy(gold);
    }
    // The soil inside the rim, and the rolled lip in front of it.
    cairo_save(cr);
    cairo_translate(cr, TreeX, Top);
    cairo_scale(cr, TopR, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    SetColour(cr, 0x1E0E06);
    cairo_fill(cr);
    // The trunk starts at 400, above the bottom tier's hem near 420, so the foliage painted later
    // hides its upper end. Its foot sits on the soil, and the lip comes last to stay in front.
    PaintBark(cr, 400, Top + 1);
    cairo_new_path(cr);
    FrontArc(cr, Top, TopR, 5);
    cairo_pattern_t* lip = RoundShading(TreeX - TopR, TreeX + TopR, 0xC82030);
    cairo_set_source(cr, lip);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(lip);
}

void PaintStar(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 2.6);
    AddStop(glow, 0, 0xFFF0A0, 0.6);
    AddStop(glow, 0.4, 0xFFC040, 0.2);
    AddStop(glow, 1, 0xFF9020, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, r * 2.6, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, start straight up and alternate between r and 0.45 r; for
        // r = 12 that is 12 and 5.4. The fill above emptied the path, so the first cairo_line_to
        // only sets the starting point.
        const double a = -pi / 2 + i * pi / 5, rr = i % 2 == 0 ? r : r * 0.45;
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    // The inner circle's centre is moved up and to the left, which puts the highlight on that
    // side.
    cairo_pattern_t* gold = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    AddStop(gold, 0, 0xFFFBE0);
    AddStop(gold, 0.5, 0xF0C040);
    AddStop(gold, 1, 0xB07010);
    FillPreservingWith(cr, gold);
    SetColour(cr, 0x6A3A04);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A gold tinsel swag draped from one side of the tree to the other.
void PaintGarland(cairo_t* cr, Noise& noise, double y, double halfWidth) {
    const double x0 = TreeX - halfWidth, x1 = TreeX + halfWidth;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0, x = x0 + (x1 - x0) * t;
        // The right end hangs 10 higher than the left and the sine adds the sag: the heights are y
        // at the start, y + 7 in the middle and y - 10 at the end.
        const double yy = y - 10 * t + 12 * std::sin(t * pi);
        // Five short strokes in random directions leave each point. The points are at most about
        // 2.5 apart for the garlands drawn here, so the strokes overlap into one fluffy rope.
        for (int s = 0; s < 5; ++s) {
            const double a = noise.Uniform(0, 2 * pi), len = noise.Uniform(2, 4.5);
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x + std::cos(a) * len, yy + std::sin(a) * len);
            SetColour(cr, Mix(0xA06010, 0xFFE890, noise.Uniform(0, 1)), 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

// Paints from back to front: a wide faint halo, the body as an upright ellipse in a paler tint,
// then a small white glint up and to the left.
void PaintBulb(cairo_t* cr, double cx, double cy, unsigned colour) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 11);
    AddStop(glow, 0, colour, 0.55);
    AddStop(glow, 0.35, colour, 0.18);
    AddStop(glow, 1, colour, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, cx, cy, 11, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 2.2, 3.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    SetColour(cr, Mix(colour, 0xFFFFFF, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, cx - 0.5, cy - 0.8, 1.0, 0, 2 * pi);
    SetColour(cr, 0xFFFFFF, 0.9);
    cairo_fill(cr);
}

void PaintLights(cairo_t* cr, Noise& noise) {
    // The counter runs on from tier to tier, so the colour sequence does not restart with each
    // wire.
    int colour = 0;
    for (const Tier& t : Tiers) {
        const double y = t.bottom - 18;
        const double w = t.halfWidth * 0.88;
        // The wire first, then the bulbs along it.
        cairo_move_to(cr, TreeX - w, y - 12);
        cairo_curve_to(cr, TreeX - w / 3, y + 8, TreeX + w / 3, y + 4, TreeX + w, y - 16);
        SetColour(cr, 0x061A0A, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // This counts the gaps, and the loop includes both ends. The bottom tier has w = 112.64,
        // so 9 gaps and 10 bulbs. The added 1 also keeps the division below from being by zero.
        const int bulbs = static_cast<int>(w / 14) + 1;
        for (int b = 0; b <= bulbs; ++b) {
            const double s = static_cast<double>(b) / bulbs, u = 1 - s;
            // This evaluates the same cubic curve as the wire, so its control points must change
            // together with those of cairo_curve_to above. On the top tier y is 104, and the
            // middle bulb, at s = 0.5, finds the wire at y + 1 = 105.
            const double bx = u * u * u * (TreeX - w) + 3 * u * u * s * (TreeX - w / 3) +
                              3 * u * s * s * (TreeX + w / 3) + s * s * s * (TreeX + w);
            const double by = u * u * u * (y - 12) + 3 * u * u * s * (y + 8) +
                              3 * u * s * s * (y + 4) + s * s * s * (y - 16);
            // The extra 2 lets the bulb hang just below the wire.
            PaintBulb(cr, bx + noise.Normal(0.5), by + 2,
                      BulbColours[colour++ % BulbColours.size()]);
        }
    }
}

void PaintBaubles(cairo_t* cr, Noise& noise) {
    int colour = 0;
    // Stops one short of the end, so the small top tier gets no baubles.
    for (size_t i = 0; i + 1 < Tiers.size(); ++i) {
        const Tier& t = Tiers[i];
        const int count = static_cast<int>(t.halfWidth / 30) + 1;
        for (int b = 0; b < count; ++b) {
            // Baubles sit at the centres of equal cells over three quarters of the width. With
            // five on the bottom tier the offsets are -76.8, -38.4, 0, 38.4 and 76.8 before the
            // jitter.
            const double x =
                TreeX + t.halfWidth * 0.75 * (2.0 * (b + 0.5) / count - 1) + noise.Normal(4);
            // The outer baubles are lifted by 0.12 per unit from the centre, about 9 at an offset
            // of 76.8.
            const double y = t.bottom - noise.Uniform(2, 8) - std::abs(x - TreeX) * 0.12;
            PaintBauble(cr, x, y, noise.Uniform(5.5, 8),
                        BaubleColours[colour++ % BaubleColours.size()]);
        }
    }
}

}  // namespace

void PaintTree(cairo_t* cr) {
    // One generator with a fixed seed feeds all the parts in turn. Adding, removing or reordering
    // a draw in one part changes everything painted after it.
    Noise noise(2412);
    PaintTrunk(cr);
    for (const Tier& t : Tiers) PaintTier(cr, t, noise);
    // The bottom and top tiers are left out, which gives four garlands. They go on after all the
    // tiers, as foliage painted later would cover them.
    for (size_t i = 1; i + 1 < Tiers.size(); ++i)
        PaintGarland(cr, noise, Tiers[i].bottom - 40, Tiers[i].halfWidth * 0.7);
    PaintBaubles(cr, noise);
    PaintLights(cr, noise);
    PaintStar(cr, TreeX, 47, 12);  // small enough to stay clear of the score plate
}

// The point x, y is the upper left corner of the cuff. The stocking reaches further: the heel goes
// out to x - 22, and the nail sits above y.
void PaintStocking(cairo_t* cr, double x, double y) {
    // A candy cane peeping out, behind the cuff.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, x + 34, y - 2, 7, pi, 2 * pi);
    // The cane ends at y + 18, below the cuff's edge at y + 14, so the sock and cuff painted later
    // hide its end.
    cairo_line_to(cr, x + 41, y + 18);
    SetColour(cr, 0xF4F0E8);
    cairo_set_line_width(cr, 5);
    // The path is kept so that the dashed red stroke follows exactly the same line.
    cairo_stroke_preserve(cr);
    // cairo copies the dash lengths during the call, so the temporary array may vanish right after
    // it.
    cairo_set_dash(cr, std::array<double, 2>{3, 3}.data(), 2, 0);
    SetColour(cr, 0xD01820);
    cairo_stroke(cr);
    // The dash setting belongs to the context, so it must be cleared or the strokes below would
    // come out broken.
    cairo_set_dash(cr, nullptr, 0, 0);
    // The sock: down, a heel to the left and a rounded toe.
    cairo_move_to(cr, x + 4, y + 12);
    cairo_line_to(cr, x + 4, y + 58);
    cairo_curve_to(cr, x + 4, y + 74, x - 22, y + 70, x - 22, y + 84);
    cairo_curve_to(cr, x - 22, y + 98, x + 6, y + 100, x + 22, y + 88);
    cairo_curve_to(cr, x + 34, y + 78, x + 40, y + 70, x + 40, y + 58);
    cairo_line_to(cr, x + 40, y + 12);
    cairo_close_path(cr);
    cairo_pattern_t* red = cairo_pattern_create_linear(x - 22, 0, x + 40, 0);
    AddStop(red, 0, 0xE03838);
    AddStop(red, 0.5, 0xB01420);
    AddStop(red, 1, 0x5A0610);
    FillPreservingWith(cr, red);
    SetColour(cr, 0x300408, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Knitted stripes of white across it.
    for (double sy : {y + 36.0, y + 46.0}) {
        // The stripes need no clip: the sock's sides are straight from x + 4 to x + 40 down to y +
        // 58, and the lower stripe ends at y + 49.
        cairo_rectangle(cr, x + 4, sy, 36, 3);
        SetColour(cr, 0xF0E8E0, 0.85);
        cairo_fill(cr);
    }
    // The fur cuff and its loop on a nail.
    cairo_move_to(cr, x + 22, y);
    cairo_line_to(cr, x + 22, y - 12);
    SetColour(cr, 0xD8C8A0);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x + 22, y - 13, 2, 0, 2 * pi);
    SetColour(cr, 0x302018);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, 44, 14);
    cairo_pattern_t* fur = cairo_pattern_create_linear(0, y, 0, y + 14);
    AddStop(fur, 0, 0xFFFFFF);
    AddStop(fur, 1, 0xB8B8C8);
    FillWith(cr, fur);
    // The tufts are half circles 5 wide, set 5 apart, so they just touch: nine of them, from x + 2
    // to x + 42.
    for (double fx = x + 2; fx < x + 44; fx += 5) {
        cairo_arc(cr, fx, y + 14, 2.5, 0, pi);
        SetColour(cr, 0xC8C8D4);
        cairo_fill(cr);
    }
}

void PaintWreath(cairo_t* cr, double cx, double cy, double radius) {
    // A generator of its own keeps the wreath independent of how many numbers the tree draws.
    Noise noise(1712);
    cairo_arc(cr, cx, cy, radius, 0, 2 * pi);
    SetColour(cr, 0x0C2E14);
    // A dark ring lies under the needles so that no wall shows through the gaps between them.
    cairo_set_line_width(cr, radius * 0.55);
    cairo_stroke(cr);
    for (int i = 0; i < 700; ++i) {
        const double a = noise.Uniform(0, 2 * pi), d = radius + noise.Normal(radius * 0.13);
        const double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        // Adding pi / 2 to the position angle gives the tangent, so the needles run round the ring
        // with some scatter.
        const double dir = a + pi / 2 + noise.Normal(0.5), len = noise.Uniform(3, 7);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(dir) * len, y + std::sin(dir) * len);
        // The sine is lowest at the upper left, where lit is 0.9 before the jitter, and highest at
        // the lower right, where it is 0.1.
        const double lit =
            std::clamp(0.5 - std::sin(a + pi / 4) * 0.4 + noise.Normal(0.2), 0.0, 1.0);
        SetColour(cr, Mix(0x0A3A1A, 0x60A850, lit), 0.8);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 9; ++i) {
        // Nine small baubles, 40 degrees apart, with every third one gold.
        const double a = i * 2 * pi / 9 + 0.3;
        PaintBauble(cr, cx + std::cos(a) * radius, cy + std::sin(a) * radius, 3.2,
                    i % 3 == 0 ? 0xE0A020 : 0xC01828);
    }
    // A red bow at the bottom.
    const double by = cy + radius;
    // Each pass draws one loop and one tail of the bow, and the sign of side mirrors them about
    // the centre line.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, by);
        cairo_curve_to(cr, cx + side * 18, by - 14, cx + side * 20, by + 8, cx, by);
        cairo_move_to(cr, cx, by);
        cairo_line_to(cr, cx + side * 10, by + 22);
        cairo_line_to(cr, cx + side * 4, by + 20);
        cairo_close_path(cr);
        cairo_pattern_t* red = cairo_pattern_create_linear(cx, by - 12, cx, by + 20);
        AddStop(red, 0, 0xE83838);
        AddStop(red, 1, 0x7A0810);
        FillPreservingWith(cr, red);
        SetColour(cr, 0x3A0406, 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // The knot is painted last to cover the point where the loops and tails meet.
    cairo_arc(cr, cx, by, 3.5, 0, 2 * pi);
    SetColour(cr, 0xA01018);
    cairo_fill(cr);
}

}  // namespace artgen
