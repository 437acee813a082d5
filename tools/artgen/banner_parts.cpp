/*
 * Paints gold lettering and ornaments as vector shapes on a cairo context that the caller owns. A
 * word is first measured to find the size that fits, then each letter gets its own transform, and
 * the snow, shadow, outlines and gradients all reuse those transforms so that the layers line up.
 * Everything is laid from back to front, so the order of the drawing calls decides what stays
 * visible. The tinsel takes its randomness from the caller's noise, so its look depends on what
 * was drawn from that noise before.
 */
#include "banner_parts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "font_file.h"

namespace artgen {

using std::numbers::pi;

namespace {

// Lays the text as a path on a throwaway context and keeps only the advance, so nothing is
// painted. The one-pixel surface is made once and kept for the life of the program.
double Advance(const std::string& text, double size) {
    static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    const double advance = AddTextPath(cr, SerifBold, size, text, 0, 0);
    cairo_destroy(cr);
    return advance;
}

// Where each letter stands: its own transform along the (perhaps arched) line.
struct Placed {
    std::string letter;
    cairo_matrix_t place;
};

std::vector<Placed> Place(const Lettering& l, double size) {
    std::vector<Placed> letters;
    const double total = Advance(l.word, size), half = total / 2;
    // Letters are taken one byte at a time, so the word must be plain ASCII.
    for (size_t i = 0; i < l.word.size(); ++i) {
        const std::string letter = l.word.substr(i, 1);
        const double x =
            l.centreX - half + Advance(l.word.substr(0, i), size) + Advance(letter, size) / 2;
        // Across the word t runs from -1 at the left end to 1 at the right, with 0 in the middle.
        const double t = (x - l.centreX) / half;
        Placed p{letter, {}};
        // The arch is a parabola, full height in the middle and nothing at the ends. With an arch
        // of 18, a letter at t = 0.5 is raised by 18 * 0.75 = 13.5 pixels.
        cairo_matrix_init_translate(&p.place, x, l.baseline - l.arch * (1 - t * t));
        // The angle follows the slope of that parabola. With an arch of 18, half = 240 and t = 0.5
        // the slope is 0.075, a tilt of about 4 degrees clockwise.
        cairo_matrix_rotate(&p.place, std::atan(2 * l.arch * t / half));
        // Added last, the scale acts first on the letter's points, so a letter is stretched
        // upright from its baseline and only then tilted and moved.
        cairo_matrix_scale(&p.place, 1, l.stretch);
        letters.push_back(p);
    }
    return letters;
}

// Builds the path in each letter's frame but strokes it in the canvas's, so
// outlines keep one width however the letters are stretched.
void AddLetter(cairo_t* cr, const Placed& p, double size, double lift = 0) {
    cairo_save(cr);
    cairo_transform(cr, &p.place);
    // The lift is in the letter's own frame and is stretched with it: 0.045 of the size becomes
    // about 0.065 at a stretch of 1.45.
    AddTextPath(cr, SerifBold, size, p.letter, 0, -lift);
    cairo_restore(cr);
}

void AddWord(cairo_t* cr, const std::vector<Placed>& letters, double size, double dx = 0,
             double dy = 0) {
    // Leaves the whole word as the current path for the caller to fill, stroke or clip. The offset
    // is applied outside the letters' transforms, so it is in canvas pixels.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    for (const Placed& p : letters) AddLetter(cr, p, size);
    cairo_restore(cr);
}

// Snow lying on the letters' tops: each letter lifted a little, cut off by a
// wavy line under its cap height.
cairo_pattern_t* SnowMask(cairo_t* cr, const std::vector<Placed>& letters, double size,
                          double capHeight) {
    // Drawing goes to a transparent group until the pop, which hands back a pattern that the
    // caller must destroy.
    cairo_push_group(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const Placed& p : letters) {
        cairo_new_path(cr);
        AddLetter(cr, p, size, size * 0.045);
        // The lifted letter becomes the clip and its path is used up, so the shape built next is
        // cut to the letter.
        cairo_clip(cr);
        cairo_save(cr);
        cairo_transform(cr, &p.place);
        cairo_move_to(cr, -size, -capHeight * 2);
        cairo_line_to(cr, size, -capHeight * 2);
        // The lower edge runs back from right to left to close the shape. Its depth under the cap
        // height swings between 0.015 and 0.125 of the size, and the wave is taken at the canvas
        // position so that it differs from letter to letter.
        for (double x = size; x >= -size; x -= 3) {
            const double sx = x + p.place.x0;
            cairo_line_to(
                cr, x,
                -capHeight + size * (0.07 + 0.03 * std::sin(sx / 7) + 0.025 * std::sin(sx / 3.1)));
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        cairo_fill(cr);
        // Clips only ever shrink, so without this the next letter would be cut to its overlap with
        // this one.
        cairo_reset_clip(cr);
    }
    return cairo_pop_group(cr);
}

// A gradient down one letter, from its cap height to its baseline.
void FillLetter(cairo_t* cr, const Placed& p, double size, double capHeight,
                std::initializer_list<std::pair<double, uint32_t>> stops, bool stroke,
                double width) {
    cairo_new_path(cr);
    AddLetter(cr, p, size);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, -capHeight, 0, 0);
    for (const auto& [offset, colour] : stops) AddStop(pattern, offset, colour);
    // A pattern's matrix leads from the canvas to the pattern, hence the inverse. It makes the
    // gradient stretch and tilt with the letter.
    cairo_matrix_t toLetter = p.place;
    cairo_matrix_invert(&toLetter);
    cairo_pattern_set_matrix(pattern, &toLetter);
    cairo_set_source(cr, pattern);
    cairo_set_line_width(cr, width);
    if (stroke)
        cairo_stroke(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

}  // namespace

void PaintFestiveWord(cairo_t* cr, const Lettering& l) {
    // Advances grow in step with the size, so one measurement at 100 is enough. A word measuring
    // 400 there and allowed 480 gets size 120, unless maxSize is lower.
    const double size = std::min(l.maxSize, 100 * l.width / Advance(l.word, 100));
    const double outline = std::max(3.0, size * 0.05);
    const double capHeight = size * 0.66;  // in the letters' own, unstretched frame
    const std::vector<Placed> letters = Place(l, size);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Made once and used three times below: for the black outline, the white snow and its shading.
    cairo_pattern_t* snow = SnowMask(cr, letters, size, capHeight);

    // Shadow, then the black outline round letters and snow alike.
    AddWord(cr, letters, size, outline * 0.8, outline);
    cairo_set_line_width(cr, outline * 2.4);
    SetColour(cr, 0x000000, 0.45);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    AddWord(cr, letters, size);
    // A stroke lies half inside the edge, so doubling the width leaves one full outline outside
    // the letters.
    cairo_set_line_width(cr, outline * 2);
    SetColour(cr, 0x000000);
    cairo_stroke(cr);
    // The snow is a mask without a path to stroke, so its outline is made by stamping it in black
    // at sixteen points of a circle, 22.5 degrees apart.
    for (int k = 0; k < 16; ++k) {
        const double a = k * pi / 8;
        cairo_save(cr);
        cairo_translate(cr, std::cos(a) * outline, std::sin(a) * outline);
        cairo_mask(cr, snow);
        cairo_restore(cr);
    }
    for (const Placed& p : letters) {
        // The red rim, then gold with a bright band and a darker foot, like polished metal.
        FillLetter(cr, p, size, capHeight, {{0, 0xF04040}, {1, 0x9A0818}}, true, outline * 1.1);
        // The gold covers the inner half of the rim's stroke, leaving about 0.55 of the outline's
        // width in red with black still showing beyond it.
        FillLetter(cr, p, size, capHeight,
                   {{0, 0xFFF8C8},
                    {0.3, 0xF6CC50},
                    {0.52, 0xB8780E},
                    {0.6, 0xE8B038},
                    {0.85, 0xFFE090},
                    {1, 0xA86A08}},
                   false, 0);
    }
    // Bevel: a lit rim on the upper left inside, a dark one on the lower right.
    AddWord(cr, letters, size);
    // The clip below uses up the path, and the bevel needs it twice more.
    cairo_path_t* outlinePath = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, outline * 0.9);
    for (const auto& [dx, colour, alpha] :
         {std::tuple{1.0, 0xFFFFF0u, 0.6}, std::tuple{-1.0, 0x5A3000u, 0.5}}) {
        cairo_save(cr);
        // Moved down and right, the line falls inside the letter at its upper left and is clipped
        // away at the lower right. The second pass does the reverse.
        cairo_translate(cr, dx * outline * 0.45, dx * outline * 0.45);
        cairo_append_path(cr, outlinePath);
        cairo_restore(cr);
        SetColour(cr, colour, alpha);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(outlinePath);
    // The snow: white, blue-grey in its lower part where it meets the gold.
    SetColour(cr, 0xFFFFFF);
    cairo_mask(cr, snow);
    cairo_save(cr);
    // The shading is built as a picture of its own so that it can serve as the source while the
    // snow is the mask. The blue then shows only where band and snow overlap.
    cairo_push_group(cr);
    for (const Placed& p : letters) {
        cairo_save(cr);
        cairo_transform(cr, &p.place);
        cairo_rectangle(cr, -size, -capHeight + size * 0.02, 2 * size, size * 0.12);
        cairo_restore(cr);
    }
    SetColour(cr, 0xA8C0E8, 0.6);
    cairo_fill(cr);
    cairo_pattern_t* shade = cairo_pop_group(cr);
    cairo_restore(cr);
    cairo_set_source(cr, shade);
    cairo_mask(cr, snow);
    cairo_pattern_destroy(shade);
    cairo_pattern_destroy(snow);
    cairo_restore(cr);
}

void PaintTinsel(cairo_t* cr, Noise& noise, Point from, Point to, double sag, double thickness) {
    // One tuft about every 1.5 pixels of the straight distance. From (22, 150) to (270, 168) that
    // gives 165 steps, so 166 tufts of four strands.
    const int samples = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 1.5);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        const double x = from.x + (to.x - from.x) * t;
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the curve hangs exactly
        // `sag` below the line there.
        const double y = from.y + (to.y - from.y) * t + sag * 4 * t * (1 - t);
        for (int s = 0; s < 4; ++s) {
            const double a = noise.Uniform(0, 2 * pi), len = noise.Uniform(0.3, 1.0) * thickness;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
            // Strands facing up catch the light.
            const double lit = std::clamp(0.5 - std::sin(a) * 0.35 + noise.Normal(0.25), 0.0, 1.0);
            // y grows downwards, so a strand pointing straight up has a sine of -1 and a
            // brightness of 0.85, and one pointing down 0.15, before the noise.
            SetColour(cr, Mix(0x8A4A06, 0xFFF2B0, lit));
            cairo_set_line_width(cr, noise.Uniform(0.8, 1.4));
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void PaintHollySpray(cairo_t* cr, double x, double y, double angle, double size) {
    // Back leaves first, shorter and spread wide, then the front three.
    for (const auto& [turn, length] :
         {std::pair{-1.15, 0.8}, std::pair{1.15, 0.8}, std::pair{-0.5, 1.0}, std::pair{0.5, 1.0},
          std::pair{0.0, 0.9}})
        PaintHollyLeaf(cr, x, y, angle + turn, size * length);
    // The berries' centres are spread in steps of 1.5 radii, close enough for neighbours to
    // overlap into a cluster.
    const double r = size * 0.12;
    for (const auto& [dx, dy] : {std::pair{-1.0, 0.3}, std::pair{1.0, 0.5}, std::pair{0.0, -0.8},
                                 std::pair{-0.2, 1.3}, std::pair{1.2, -0.6}})
        PaintBerry(cr, x + dx * r * 1.5, y + dy * r * 1.5, r);
}

void PaintSparkle(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(glow, 0, 0xFFFFFF, 0.9);
    AddStop(glow, 0.25, 0xFFF0B0, 0.35);
    AddStop(glow, 1, 0xFFE080, 0);
    cairo_set_source(cr, glow);
    // An arc joins on to any open path, so the caller must leave none behind. The glow is fully
    // clear at r, so the disc shows no edge.
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (int k = 0; k < 4; ++k) {
        // Each ray is a thin triangle from a tip at 1.4 radii to a short base across the centre.
        // All four go into one path and are filled together.
        const double a = k * pi / 2, len = r * 1.4;
        cairo_move_to(cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
        cairo_line_to(cr, cx + std::cos(a + pi / 2) * r * 0.12,
                      cy + std::sin(a + pi / 2) * r * 0.12);
        cairo_line_to(cr, cx + std::cos(a - pi / 2) * r * 0.12,
                      cy + std::sin(a - pi / 2) * r * 0.12);
        cairo_close_path(cr);
    }
    SetColour(cr, 0xFFFFF0);
    cairo_fill(cr);
}

void PaintBell(cairo_t* cr, double x, double y, double h, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double w = h * 0.5;  // half the mouth's width
    // Runs down the left side, across the mouth and up the mirrored right side, with the hanging
    // point as the origin.
    auto outline = [&] {
        cairo_move_to(cr, -h * 0.08, 0);
        cairo_curve_to(cr, -w * 0.55, 0, -w * 0.55, h * 0.25, -w * 0.6, h * 0.5);
        cairo_curve_to(cr, -w * 0.65, h * 0.75, -w, h * 0.82, -w, h * 0.92);
        cairo_curve_to(cr, -w * 0.5, h * 1.02, w * 0.5, h * 1.02, w, h * 0.92);
        cairo_curve_to(cr, w, h * 0.82, w * 0.65, h * 0.75, w * 0.6, h * 0.5);
        cairo_curve_to(cr, w * 0.55, h * 0.25, w * 0.55, 0, h * 0.08, 0);
        cairo_close_path(cr);
    };
    // Drawn before the body, which then hides its upper part. At a height of 70 about 5 pixels
    // hang below the lip.
    cairo_arc(cr, 0, h * 0.97, h * 0.1, 0, 2 * pi);  // the clapper
    SetColour(cr, 0x000000);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, 0xB07818);
    cairo_fill(cr);
    outline();
    cairo_set_line_width(cr, std::max(3.0, h * 0.06));
    SetColour(cr, 0x000000);
    cairo_stroke_preserve(cr);
    // Set in the bell's own turned frame, so the shine swings with the bell.
    cairo_pattern_t* gold = cairo_pattern_create_linear(-w, 0, w, 0);
    AddStop(gold, 0, 0x9A5E08);
    AddStop(gold, 0.3, 0xFFF0A0);
    AddStop(gold, 0.55, 0xE8B030);
    AddStop(gold, 1, 0x6A3A04);
    FillWith(cr, gold);
    // The lip's rim.
    cairo_move_to(cr, -w * 0.95, h * 0.9);
    cairo_curve_to(cr, -w * 0.5, h * 0.98, w * 0.5, h * 0.98, w * 0.95, h * 0.9);
    SetColour(cr, 0x6A3A04, 0.8);
    cairo_set_line_width(cr, h * 0.04);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace artgen
