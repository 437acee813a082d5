// The wooden wall, the gilded frames and what is set into them.
#include <cmath>
#include <numbers>

#include "draw_util.h"
#include "font_file.h"
#include "play_parts.h"

namespace artgen {

using std::numbers::pi;

namespace {

// One ramp of gold shared by the frame, its rosettes and the label's border, so that they match.
constexpr uint32_t GoldLight = 0xFFE9A0, GoldMid = 0xD9A63E, GoldDark = 0x7A4F12,
                   GoldDeep = 0x4A2C08;

// Draws about 0.9 wavy lines per unit of height, 30 on a board 34 high. A wave may stray up to 3
// beyond the board, so the caller must have set a clip.
void PaintGrain(cairo_t* cr, Noise& noise, double top, double height, double width) {
    const int lines = static_cast<int>(height * 0.9);
    for (int i = 0; i < lines; ++i) {
        double y = top + noise.Uniform(0, height);
        const double amp = noise.Uniform(0.5, 3.0), period = noise.Uniform(80, 260),
                     phase = noise.Uniform(0, 7);
        // The lines start and finish 4 outside the width, which keeps their ends out of sight.
        cairo_move_to(cr, -4, y);
        for (double x = -4; x <= width + 4; x += 6)
            cairo_line_to(cr, x, y + amp * std::sin(phase + x / period * 2 * pi));
        // Roughly seven lines in ten are dark. The pale ones are held to an opacity of 0.14,
        // against 0.3 for the dark ones.
        const bool dark = noise.Chance(0.7);
        SetColour(cr, dark ? 0x3A1E0C : 0xB07A48, noise.Uniform(0.08, dark ? 0.3 : 0.14));
        cairo_set_line_width(cr, noise.Uniform(0.6, 1.8));
        cairo_stroke(cr);
    }
}

void PaintKnot(cairo_t* cr, Noise& noise, double cx, double cy) {
    const double rx = noise.Uniform(5, 9), ry = noise.Uniform(2.5, 4);
    cairo_pattern_t* knot = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rx * 1.6);
    AddStop(knot, 0, 0x2A1206, 0.55);
    AddStop(knot, 0.5, 0x4A2410, 0.25);
    AddStop(knot, 1, 0x4A2410, 0);
    cairo_save(cr);
    // Scales about the knot's own centre: move it to the origin, stretch, move it back. The source
    // is set while this holds, so the gradient stretches with the circle; for rx = 5 the stain
    // reaches 12.8 sideways and 8 up and down.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.6, 1.0);
    cairo_translate(cr, -cx, -cy);
    cairo_set_source(cr, knot);
    cairo_arc(cr, cx, cy, rx * 1.6, 0, 2 * pi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(knot);
    for (int ring = 1; ring <= 3; ++ring) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The rings widen faster sideways than upwards, from 1.6 rx by 1.5 ry to 2.8 rx by 2.5 ry.
        // The scale is undone before the stroke, so the line stays evenly thin.
        cairo_scale(cr, rx * (1 + 0.6 * ring), ry * (1 + 0.5 * ring));
        cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
        cairo_restore(cr);
        SetColour(cr, 0x3A1A08, 0.25);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void PaintPlank(cairo_t* cr, Noise& noise, double top, double height, double width) {
    // Each board gets its own mix of two browns, so neighbours differ.
    const uint32_t base = Mix(0x7A4424, 0x9A5C32, noise.Uniform(0, 1));
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, top + height);
    AddStop(fill, 0, Mix(base, 0xC08050, 0.25));
    AddStop(fill, 0.5, base);
    AddStop(fill, 1, Mix(base, 0x2A1408, 0.35));
    cairo_rectangle(cr, 0, top, width, height);
    FillWith(cr, fill);

    // Boards are painted from the top down, so grain or knots spilling upwards would stay visible
    // on the finished board above. The clip prevents that.
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, width, height);
    cairo_clip(cr);
    PaintGrain(cr, noise, top, height, width);
    // The random count is taken once, when the loop starts; a count of zero leaves the board
    // without knots.
    for (int k = noise.Int(0, 2); k > 0; --k)
        PaintKnot(cr, noise, noise.Uniform(20, width - 20), top + noise.Uniform(8, height - 8));
    cairo_restore(cr);

    // The seam: a dark gap and the lit edge of the next board.
    cairo_rectangle(cr, 0, top + height - 2, width, 2);
    SetColour(cr, 0x1E0E06, 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, top, width, 1);
    SetColour(cr, 0xD8A070, 0.35);
    cairo_fill(cr);
    // Butt joints with their nails.
    for (double x = noise.Uniform(40, 200); x < width; x += noise.Uniform(180, 320)) {
        // The joint stops 2 short of the board's foot, where the seam already runs.
        cairo_rectangle(cr, x, top, 1.5, height - 2);
        SetColour(cr, 0x1E0E06, 0.8);
        cairo_fill(cr);
        // Nails sit 7 from the top and 7 above the seam: on a board 34 high, at 7 and 25 of the 32
        // that show.
        for (double ny : {top + 7, top + height - 9}) {
            // One column of nails falls on either side of the joint, so both board ends look
            // fastened.
            for (double nx : {x - 5, x + 6}) {
                cairo_arc(cr, nx, ny, 1.6, 0, 2 * pi);
                SetColour(cr, 0x24160E, 0.9);
                cairo_fill(cr);
                cairo_arc(cr, nx - 0.5, ny - 0.5, 0.7, 0, 2 * pi);
                SetColour(cr, 0xB09070, 0.6);
                cairo_fill(cr);
            }
        }
    }
}

// Soft dark edge, several widening strokes: a shadow without a blur filter.
void PaintShadow(cairo_t* cr, Rect r, double spread) {
    // The rectangles shrink by one unit a side, so the inner area is darkened more often than the
    // rim. With a spread of 6, six layers of 0.06 add up to about 0.31. The shift of 3 and 4
    // throws the shadow down and to the right.
    for (double s = spread; s > 0; s -= 1) {
        cairo_rectangle(cr, r.x - s + 3, r.y - s + 4, r.w + 2 * s, r.h + 2 * s);
        SetColour(cr, 0x0E0602, 0.06);
        cairo_fill(cr);
    }
}

// The corners must be given in order round the shape, or the sides would cross.
void FillQuad(cairo_t* cr, Point a, Point b, Point c, Point d, uint32_t colour) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void PaintRosette(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* boss = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    AddStop(boss, 0, GoldLight);
    AddStop(boss, 0.55, GoldMid);
    AddStop(boss, 1, GoldDark);
    // Petals of 0.42 r centred 0.55 r out reach 0.97 r, so the flower stays within its radius.
    for (int petal = 0; petal < 8; ++petal) {
        const double a = petal * pi / 4;
        cairo_arc(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.42, 0,
                  2 * pi);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, boss);
    cairo_fill_preserve(cr);
    SetColour(cr, GoldDeep, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // The centre reuses the petals' gradient, so the pattern is destroyed only after this second
    // fill.
    cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * pi);
    cairo_set_source(cr, boss);
    cairo_fill_preserve(cr);
    SetColour(cr, GoldDeep, 0.9);
    cairo_stroke(cr);
    cairo_pattern_destroy(boss);
}

}  // namespace

void PaintWoodWall(cairo_t* cr, int width, int height) {
    Noise noise(1225);
    constexpr double PlankHeight = 34;
    // The first board starts at -10, so only 24 of its 34 show and the wall does not begin on a
    // whole board. The last one may run past the bottom edge.
    for (double top = -10; top < height; top += PlankHeight)
        PaintPlank(cr, noise, top, PlankHeight, width);
    // Lamplight from the tree's side, dusk at the far corners.
    cairo_pattern_t* light = cairo_pattern_create_radial(150, 250, 40, 260, 240, 520);
    // The warm tint fades out at 0.45 of the way, and from there the dark tint grows towards the
    // outer circle.
    AddStop(light, 0, 0xFFB060, 0.18);
    AddStop(light, 0.45, 0xFF9040, 0.0);
    AddStop(light, 1, 0x100602, 0.55);
    cairo_rectangle(cr, 0, 0, width, height);
    FillWith(cr, light);
}

void PaintFloor(cairo_t* cr, int width, int height) {
    // These heights are fixed, while the floor takes what is left down to height, so height has to
    // exceed 462 for any floor to show.
    constexpr double Skirting = 446, Floor = 462;
    cairo_pattern_t* board = cairo_pattern_create_linear(0, Skirting, 0, Floor);
    AddStop(board, 0, 0x8A5430);
    AddStop(board, 0.15, 0x5A3018);
    AddStop(board, 1, 0x3A1C0C);
    cairo_rectangle(cr, 0, Skirting, width, Floor - Skirting);
    FillWith(cr, board);
    cairo_pattern_t* floor = cairo_pattern_create_linear(0, Floor, 0, height);
    AddStop(floor, 0, 0x2A140A);
    AddStop(floor, 1, 0x4A2814);
    cairo_rectangle(cr, 0, Floor, width, height - Floor);
    FillWith(cr, floor);
    // Floorboards running away from the viewer.
    for (double x = -200; x < width + 200; x += 44) {
        // Each line keeps 0.8 of its distance from x = 320 at the far edge: a board at 0 in front
        // ends at 64. The loop starts outside the picture because a line from -80 arrives at 0,
        // and without such lines the upper corners would be bare.
        cairo_move_to(cr, 320 + (x - 320) * 0.8, Floor);
        cairo_line_to(cr, x, height);
        SetColour(cr, 0x140802, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// The rectangle is the opening, and the moulding of width b grows outwards from it. The shadow
// also darkens the opening itself, so whatever belongs inside must be painted after the frame.
void PaintGiltFrame(cairo_t* cr, Rect in, double b) {
    const Rect out{in.x - b, in.y - b, in.w + 2 * b, in.h + 2 * b};
    PaintShadow(cr, out, 6);
    const Point o0{out.x, out.y}, o1{out.x + out.w, out.y}, o2{out.x + out.w, out.y + out.h},
        o3{out.x, out.y + out.h};
    // Outer and inner corners are both numbered clockwise from the upper left, so neighbouring
    // sides share the slanting edge between equal numbers.
    const Point i0{in.x, in.y}, i1{in.x + in.w, in.y}, i2{in.x + in.w, in.y + in.h},
        i3{in.x, in.y + in.h};
    // Mitred sides, lit from the upper left.
    FillQuad(cr, o0, o1, i1, i0, Mix(GoldMid, GoldLight, 0.35));
    FillQuad(cr, o0, i0, i3, o3, GoldMid);
    FillQuad(cr, o1, o2, i2, i1, Mix(GoldMid, GoldDark, 0.45));
    FillQuad(cr, o3, i3, i2, o2, Mix(GoldMid, GoldDark, 0.65));
    // A sheen across the whole moulding.
    cairo_pattern_t* sheen =
        cairo_pattern_create_linear(out.x, out.y, out.x + out.w, out.y + out.h);
    AddStop(sheen, 0, 0xFFFFFF, 0.18);
    AddStop(sheen, 0.35, 0xFFFFFF, 0.0);
    AddStop(sheen, 0.6, 0xFFF0C0, 0.12);
    AddStop(sheen, 1, 0x000000, 0.15);
    cairo_rectangle(cr, out.x, out.y, out.w, out.h);
    cairo_rectangle(cr, in.x, in.y, in.w, in.h);
    // Under the even-odd rule the inner rectangle counts twice and becomes a hole, so the sheen
    // touches only the moulding. The rule is context state and is set back afterwards for later
    // fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_destroy(sheen);
    // Grooves and a bead line along the moulding.
    cairo_set_line_width(cr, 1);
    // Each groove is a dark line with a pale one a unit down and to the right, which looks cut in.
    // For b = 10 the insets are 1.5, 4.5 and 8.5.
    for (double inset : {1.5, b * 0.45, b - 1.5}) {
        cairo_rectangle(cr, out.x + inset, out.y + inset, out.w - 2 * inset, out.h - 2 * inset);
        SetColour(cr, GoldDeep, 0.55);
        cairo_stroke(cr);
        cairo_rectangle(cr, out.x + inset + 1, out.y + inset + 1, out.w - 2 * inset,
                        out.h - 2 * inset);
        SetColour(cr, GoldLight, 0.35);
        cairo_stroke(cr);
    }
    // Narrower frames get neither beads nor rosettes.
    if (b >= 9) {
        const double mid = b * 0.72, step = 6;
        const Rect bead{out.x + mid, out.y + mid, out.w - 2 * mid, out.h - 2 * mid};
        auto dot = [&](double x, double y) {
            cairo_arc(cr, x, y, 1.4, 0, 2 * pi);
            SetColour(cr, GoldDeep, 0.6);
            cairo_fill(cr);
            cairo_arc(cr, x - 0.4, y - 0.4, 0.8, 0, 2 * pi);
            SetColour(cr, GoldLight, 0.9);
            cairo_fill(cr);
        };
        // The beads leave the corners free: on a side of 100 they run from 6 to 96. The rosettes,
        // painted afterwards, take the corners.
        for (double x = bead.x + step; x < bead.x + bead.w - step / 2; x += step) {
            dot(x, bead.y);
            dot(x, bead.y + bead.h);
        }
        for (double y = bead.y + step; y < bead.y + bead.h - step / 2; y += step) {
            dot(bead.x, y);
            dot(bead.x + bead.w, y);
        }
        // Each outer corner is moved half the moulding's width towards the opening, so the rosette
        // sits in the middle of the corner. The comparison with the opening tells left from right
        // and upper from lower.
        for (Point c : {o0, o1, o2, o3})
            PaintRosette(cr, c.x + (c.x < in.x ? b / 2 : -b / 2),
                         c.y + (c.y < in.y ? b / 2 : -b / 2), b * 0.9);
    }
    // The dark lip where the moulding meets the window.
    cairo_rectangle(cr, in.x - 1, in.y - 1, in.w + 2, in.h + 2);
    // The line is 2 wide and centred 1 outside the opening, so it ends exactly at the opening's
    // edge.
    SetColour(cr, 0x1A0C02, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void PaintLabel(cairo_t* cr, Rect rail, const std::string& word) {
    // Pale gold, so the dark letters stand out well at 1x.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, rail.y, 0, rail.y + rail.h);
    AddStop(fill, 0, 0xFFF6D0);
    AddStop(fill, 0.5, 0xF8DC8C);
    AddStop(fill, 1, 0xE2B458);
    cairo_rectangle(cr, rail.x, rail.y, rail.w, rail.h);
    FillWith(cr, fill);
    // The half unit inset centres the line within the outermost unit of the rail, so none of it
    // falls outside.
    cairo_rectangle(cr, rail.x + 0.5, rail.y + 0.5, rail.w - 1, rail.h - 1);
    SetColour(cr, GoldDeep, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Carved letters: a lit lower lip under a dark cut.
    const double size = rail.h * 0.78, cx = rail.x + rail.w / 2, base = rail.y + rail.h * 0.8;
    // The pale copy goes first, slightly down and to the right; the dark letters then cover all
    // but a thin edge of it.
    AddTextPath(cr, SerifBold, size, word, cx + 0.6, base + 0.8);
    SetColour(cr, 0xFFF8E0, 0.7);
    cairo_fill(cr);
    AddTextPath(cr, SerifBold, size, word, cx, base);
    SetColour(cr, 0x1E0C00);
    cairo_fill(cr);
}

// The caller's seed fixes the pattern, so different seeds give plates with different clouds and
// veins.
void PaintMarble(cairo_t* cr, Rect plate, unsigned seed) {
    Noise noise(seed);
    cairo_pattern_t* base =
        cairo_pattern_create_linear(plate.x, plate.y, plate.x + plate.w, plate.y + plate.h);
    AddStop(base, 0, 0x1E2A2A);
    AddStop(base, 0.5, 0x121A1C);
    AddStop(base, 1, 0x0A1012);
    cairo_rectangle(cr, plate.x, plate.y, plate.w, plate.h);
    FillWith(cr, base);
    // Clouds and veins may run past the plate, and this clip cuts them off. The gleam is painted
    // inside it as well.
    cairo_save(cr);
    cairo_rectangle(cr, plate.x, plate.y, plate.w, plate.h);
    cairo_clip(cr);
    // Cloudy patches, then veins that wander across the slab.
    for (int i = 0; i < 14; ++i) {
        const double cx = plate.x + noise.Uniform(0, plate.w),
                     cy = plate.y + noise.Uniform(0, plate.h);
        const double r = noise.Uniform(6, 22);
        cairo_pattern_t* cloud = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        AddStop(cloud, 0, 0x4A5C58, noise.Uniform(0.12, 0.3));
        AddStop(cloud, 1, 0x4A5C58, 0);
        cairo_set_source(cr, cloud);
        cairo_arc(cr, cx, cy, r, 0, 2 * pi);
        cairo_fill(cr);
        cairo_pattern_destroy(cloud);
    }
    for (int v = 0; v < 7; ++v) {
        double x = plate.x + noise.Uniform(-10, plate.w), y = plate.y + noise.Uniform(0, plate.h);
        double heading = noise.Uniform(-0.6, 0.6);
        cairo_move_to(cr, x, y);
        // A vein is 40 steps of 4, so 160 long. The heading starts within 0.6 radians of
        // rightwards and changes a little at each step, which bends the line smoothly.
        for (int s = 0; s < 40; ++s) {
            heading += noise.Normal(0.25);
            x += 4 * std::cos(heading);
            y += 4 * std::sin(heading);
            cairo_line_to(cr, x, y);
        }
        // A faint wide wash under a fine line, so the veins read as stone, not cracks.
        const uint32_t vein = v < 2 ? 0x9A8A5A : 0xA8B8B0;
        SetColour(cr, vein, 0.08);
        cairo_set_line_width(cr, noise.Uniform(3, 5));
        // The path is kept so that the fine line runs along the middle of the wash.
        cairo_stroke_preserve(cr);
        SetColour(cr, vein, noise.Uniform(0.12, 0.25));
        cairo_set_line_width(cr, noise.Uniform(0.4, 0.9));
        cairo_stroke(cr);
    }
    // Polish: a soft gleam on the upper half.
    cairo_pattern_t* gleam = cairo_pattern_create_linear(0, plate.y, 0, plate.y + plate.h);
    AddStop(gleam, 0, 0xFFFFFF, 0.10);
    AddStop(gleam, 0.45, 0xFFFFFF, 0.02);
    AddStop(gleam, 1, 0x000000, 0.1);
    cairo_rectangle(cr, plate.x, plate.y, plate.w, plate.h);
    FillWith(cr, gleam);
    cairo_restore(cr);
}

void PaintVelvet(cairo_t* cr, Rect box) {
    const double cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // The glow is centred 4 above the middle. In a square box the corners are about 0.71 of the
    // width from the centre, so a radius of 0.75 spreads the fade over nearly the whole box.
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy - 4, 2, cx, cy, box.w * 0.75);
    AddStop(fill, 0, 0x1A2852);
    AddStop(fill, 0.6, 0x121E42);
    AddStop(fill, 1, 0x0A1230);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    FillWith(cr, fill);
}

}  // namespace artgen
