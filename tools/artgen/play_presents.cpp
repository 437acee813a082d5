// The presents under the tree: boxes seen from a little above and to the left,
// so each shows its lit top, its front and its right side in shade. Ribbons
// cross over the top and run down the faces; bows have loops and tails.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "draw_util.h"
#include "play_parts.h"

namespace artgen {

using std::numbers::pi;

namespace {

enum class Paper { Plain, Stripes, Dots, Stars };

struct Present {
    double x, bottom, w, h, depth;
    uint32_t paper, ribbon;
    Paper pattern;
    uint32_t ink = 0xFFFFFF;  // the pattern's colour, mixed half into the paper
};

// How far back and up the receding edges go per pixel of depth.
constexpr double RecedeX = 0.75, RecedeY = -0.55;

// A face of the box as a unit of drawing: `u` runs along `across` (pixels per
// unit), `v` along `down`, from `origin`. Drawing in face space keeps the
// stripes, dots and ribbons lying flat on that face.
struct Face {
    Point origin, across, down;
    double width, height;  // in face units
    double light;          // 1 for the top, less for faces turned away
};

void EnterFace(cairo_t* cr, const Face& f) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, f.across.x, f.across.y, f.down.x, f.down.y, f.origin.x, f.origin.y);
    cairo_save(cr);
    cairo_transform(cr, &m);
}

uint32_t Lit(uint32_t colour, double light) {
    return light >= 1 ? Mix(colour, 0xFFFFFF, (light - 1) * 2) : Mix(colour, 0x000000, 1 - light);
}

void PaintPattern(cairo_t* cr, const Face& f, const Present& p) {
    const uint32_t ink = Lit(Mix(p.paper, p.ink, 0.8), f.light);
    SetColour(cr, ink, 0.9);
    switch (p.pattern) {
        case Paper::Plain: return;
        case Paper::Stripes:
            // Candy stripes on the slant.
            for (double s = -f.height; s < f.width + f.height; s += 9) {
                cairo_move_to(cr, s, 0);
                cairo_line_to(cr, s + 3.5, 0);
                cairo_line_to(cr, s + 3.5 - f.height, f.height);
                cairo_line_to(cr, s - f.height, f.height);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            return;
        case Paper::Dots:
            for (double v = 3; v < f.height; v += 7)
                for (double u = static_cast<int>(v / 7) % 2 ? 6.5 : 3; u < f.width; u += 7) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, u, v, 1.4, 0, 2 * pi);
                }
            cairo_fill(cr);
            return;
        case Paper::Stars:
            for (double v = 5; v < f.height; v += 10)
                for (double u = static_cast<int>(v / 10) % 2 ? 10 : 4; u < f.width; u += 12) {
                    for (int i = 0; i < 10; ++i) {
                        const double a = -pi / 2 + i * pi / 5, r = i % 2 ? 1.6 : 3.6;
                        cairo_line_to(cr, u + std::cos(a) * r, v + std::sin(a) * r);
                    }
                    cairo_close_path(cr);
                }
            cairo_fill(cr);
            return;
    }
}

// One face: paper, pattern, the ribbons that cross it, then light and shade.
void PaintFace(cairo_t* cr, const Face& f, const Present& p,
               const std::function<void(cairo_t*)>& ribbons) {
    EnterFace(cr, f);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_clip(cr);
    SetColour(cr, Lit(p.paper, f.light));
    cairo_paint(cr);
    PaintPattern(cr, f, p);
    SetColour(cr, Lit(p.ribbon, f.light));
    ribbons(cr);
    cairo_fill(cr);
    // The sheen of glossy paper, a soft band across the face.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, f.width, f.height);
    AddStop(sheen, 0.15, 0xFFFFFF, 0);
    AddStop(sheen, 0.32, 0xFFFFFF, 0.22 * f.light);
    AddStop(sheen, 0.5, 0xFFFFFF, 0);
    AddStop(sheen, 1, 0x000000, 0.25);
    PaintWith(cr, sheen);
    cairo_restore(cr);
}

void Band(cairo_t* cr, double u, double width, double length) {
    cairo_rectangle(cr, u - width / 2, 0, width, length);
}

// A loop of the bow from the knot out to `tip`, its hollow showing inside.
void PaintLoop(cairo_t* cr, Point knot, Point tip, double width, uint32_t ribbon) {
    const double dx = tip.x - knot.x, dy = tip.y - knot.y, len = std::hypot(dx, dy);
    const double nx = -dy / len * width, ny = dx / len * width;
    auto loop = [&](double scale) {
        cairo_move_to(cr, knot.x, knot.y);
        cairo_curve_to(cr, knot.x + dx * 0.3 + nx * scale, knot.y + dy * 0.3 + ny * scale,
                       tip.x + nx * scale, tip.y + ny * scale, tip.x, tip.y);
        cairo_curve_to(cr, tip.x - nx * scale, tip.y - ny * scale, knot.x + dx * 0.3 - nx * scale,
                       knot.y + dy * 0.3 - ny * scale, knot.x, knot.y);
        cairo_close_path(cr);
    };
    loop(1.0);
    cairo_pattern_t* shine = cairo_pattern_create_linear(knot.x + nx, knot.y + ny - width,
                                                         knot.x - nx, knot.y - ny + width);
    AddStop(shine, 0, Mix(ribbon, 0xFFFFFF, 0.45));
    AddStop(shine, 0.5, ribbon);
    AddStop(shine, 1, Mix(ribbon, 0x000000, 0.45));
    FillPreservingWith(cr, shine);
    SetColour(cr, Mix(ribbon, 0x000000, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The hollow: a darker sliver inside the loop, toward the tip.
    cairo_move_to(cr, knot.x + dx * 0.35, knot.y + dy * 0.35);
    cairo_curve_to(cr, knot.x + dx * 0.55 + nx * 0.45, knot.y + dy * 0.55 + ny * 0.45,
                   tip.x - dx * 0.12 + nx * 0.4, tip.y - dy * 0.12 + ny * 0.4, tip.x - dx * 0.1,
                   tip.y - dy * 0.1);
    cairo_curve_to(cr, tip.x - dx * 0.2 - nx * 0.1, tip.y - dy * 0.2 - ny * 0.1, knot.x + dx * 0.5,
                   knot.y + dy * 0.5, knot.x + dx * 0.35, knot.y + dy * 0.35);
    SetColour(cr, Mix(ribbon, 0x000000, 0.55));
    cairo_fill(cr);
}

// A tail of ribbon from the knot, draped down, its end cut in a V.
void PaintTail(cairo_t* cr, Point knot, Point end, double width, uint32_t ribbon) {
    const double w = width / 2;
    cairo_move_to(cr, knot.x - w, knot.y);
    cairo_curve_to(cr, knot.x - w, knot.y + 4, end.x - w, end.y - 6, end.x - w, end.y);
    cairo_line_to(cr, end.x, end.y - w * 1.2);
    cairo_line_to(cr, end.x + w, end.y);
    cairo_curve_to(cr, end.x + w, end.y - 6, knot.x + w, knot.y + 4, knot.x + w, knot.y);
    cairo_close_path(cr);
    cairo_pattern_t* fold = cairo_pattern_create_linear(end.x - w, 0, end.x + w, 0);
    AddStop(fold, 0, Mix(ribbon, 0xFFFFFF, 0.25));
    AddStop(fold, 1, Mix(ribbon, 0x000000, 0.4));
    FillPreservingWith(cr, fold);
    SetColour(cr, Mix(ribbon, 0x000000, 0.7));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void PaintBow(cairo_t* cr, Point knot, double size, uint32_t ribbon) {
    PaintTail(cr, knot, {knot.x - size * 0.45, knot.y + size * 0.9}, size * 0.32, ribbon);
    PaintTail(cr, knot, {knot.x + size * 0.55, knot.y + size * 0.8}, size * 0.32, ribbon);
    PaintLoop(cr, knot, {knot.x - size, knot.y - size * 0.55}, size * 0.42, ribbon);
    PaintLoop(cr, knot, {knot.x + size, knot.y - size * 0.5}, size * 0.42, ribbon);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, knot.x, knot.y);
    cairo_scale(cr, size * 0.24, size * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
    cairo_pattern_t* knotShade =
        cairo_pattern_create_radial(knot.x - 1, knot.y - 1, 0, knot.x, knot.y, size * 0.25);
    AddStop(knotShade, 0, Mix(ribbon, 0xFFFFFF, 0.35));
    AddStop(knotShade, 1, Mix(ribbon, 0x000000, 0.35));
    FillPreservingWith(cr, knotShade);
    SetColour(cr, Mix(ribbon, 0x000000, 0.7));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void PaintPresent(cairo_t* cr, const Present& p) {
    const Point back{p.depth * RecedeX, p.depth * RecedeY};
    const double top = p.bottom - p.h, band = std::max(4.0, p.w * 0.12);
    // A soft shadow on the floor, thrown to the right.
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, p.bottom - 6, 0, p.bottom + 4);
    AddStop(shadow, 0, 0x000000, 0.5);
    AddStop(shadow, 1, 0x000000, 0);
    cairo_move_to(cr, p.x - 2, p.bottom);
    cairo_line_to(cr, p.x + p.w + back.x + 8, p.bottom + back.y);
    cairo_line_to(cr, p.x + p.w + back.x + 4, p.bottom + 4);
    cairo_line_to(cr, p.x + 2, p.bottom + 4);
    cairo_close_path(cr);
    FillWith(cr, shadow);

    const Face front{{p.x, top}, {1, 0}, {0, 1}, p.w, p.h, 0.85};
    const Face side{{p.x + p.w, top}, {RecedeX, RecedeY}, {0, 1}, p.depth, p.h, 0.5};
    const Face lid{{p.x + back.x, top + back.y}, {1, 0}, {-RecedeX, -RecedeY}, p.w, p.depth, 1.12};
    PaintFace(cr, front, p, [&](cairo_t* c) { Band(c, p.w / 2, band, p.h); });
    PaintFace(cr, side, p, [&](cairo_t* c) { Band(c, p.depth / 2, band * 0.8, p.h); });
    PaintFace(cr, lid, p, [&](cairo_t* c) {
        Band(c, p.w / 2, band, p.depth);
        cairo_rectangle(c, 0, p.depth / 2 - band * 0.4, p.w, band * 0.8);
    });
    // Crisp edges: dark outline, a bright line where lid meets front.
    cairo_move_to(cr, p.x, p.bottom);
    cairo_line_to(cr, p.x, top);
    cairo_line_to(cr, p.x + back.x, top + back.y);
    cairo_line_to(cr, p.x + p.w + back.x, top + back.y);
    cairo_line_to(cr, p.x + p.w + back.x, p.bottom + back.y);
    cairo_line_to(cr, p.x + p.w, p.bottom);
    cairo_close_path(cr);
    SetColour(cr, Mix(p.paper, 0x000000, 0.75));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, p.x + 0.5, top + 0.5);
    cairo_line_to(cr, p.x + p.w, top + 0.5);
    cairo_line_to(cr, p.x + p.w + back.x - 0.5, top + back.y + 0.5);
    SetColour(cr, Mix(p.paper, 0xFFFFFF, 0.6), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, p.x + p.w, top + 1);
    cairo_line_to(cr, p.x + p.w, p.bottom);
    SetColour(cr, Mix(p.paper, 0x000000, 0.55));
    cairo_stroke(cr);
    PaintBow(cr, {p.x + p.w / 2 + back.x / 2, top + back.y / 2}, std::max(9.0, p.w * 0.3),
             p.ribbon);
}

}  // namespace

void PaintPresents(cairo_t* cr) {
    // Back to front, so nearer boxes hide farther ones.
    PaintPresent(cr, {6, 474, 50, 38, 16, 0x1E7A3A, 0xF0C850, Paper::Stripes});
    PaintPresent(cr, {156, 472, 46, 44, 15, 0xB41828, 0xF0D070, Paper::Plain});
    PaintPresent(cr, {44, 478, 34, 22, 12, 0x2A4AA8, 0xF0F0F4, Paper::Dots});
    PaintPresent(cr, {198, 477, 48, 24, 14, 0xD8A030, 0xB01828, Paper::Stars, 0x8A1018});
}

}  // namespace artgen
