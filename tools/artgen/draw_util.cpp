/*
 * Turns Cairo drawings into pictures whose pixels are either opaque or fully clear, and supplies
 * the colour, outline, pencil and holly helpers for making those drawings. Pencil lines start as
 * lists of points, which Pencil redraws several times with random drift, its strokes taking their
 * numbers in turn from one noise source. The painters expect an empty current path, since a Cairo
 * arc joins on to whatever point is current.
 */
#include "draw_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "font_file.h"

namespace artgen {

using std::numbers::pi;

namespace {

double Channel(uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

uint8_t ToByte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

uint32_t Pack(double a, double r, double g, double b) {
    return uint32_t{ToByte(a)} << 24 | uint32_t{ToByte(r)} << 16 | uint32_t{ToByte(g)} << 8 |
           uint32_t{ToByte(b)};
}

}  // namespace

// Members are initialised in the order the class declares them, so surface_ must be declared
// before cr_, which is created from it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// With key None, untouched canvas comes out opaque black; in a keyed picture it stays clear, since
// alpha 0 is caught whatever the cutoff.
Picture OpaquePicture(Canvas& canvas, int index) {
    return OverlayPicture(canvas, index, 0xFF000000, 0.0);
}

Picture OverlayPicture(Canvas& canvas, int index, uint32_t backdrop, double cutoff) {
    Picture picture = CataloguePicture(index);
    picture.width = canvas.width();
    picture.height = canvas.height();
    const Key key = picture.key;
    picture.argb.reserve(static_cast<size_t>(picture.width) * picture.height);
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            if (key != Key::None && (a == 0.0 || a < cutoff)) {
                picture.argb.push_back(0);
                continue;
            }
            // Premultiplied over the backdrop: colour + (1 - a) * backdrop.
            picture.argb.push_back(Pack(1.0, Channel(p, 16) + (1 - a) * Channel(backdrop, 16),
                                        Channel(p, 8) + (1 - a) * Channel(backdrop, 8),
                                        Channel(p, 0) + (1 - a) * Channel(backdrop, 0)));
        }
    }
    return picture;
}

void SetColour(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, uint32_t rgb, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, Channel(rgb, 16), Channel(rgb, 8),
                                      Channel(rgb, 0), alpha);
}

// Takes over the caller's reference to the pattern: the context holds its own from
// cairo_set_source, so the caller must not destroy the pattern again.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void FillPreservingWith(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

void PaintWith(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto mix = [&](int shift) {
        return uint32_t{ToByte(Channel(a, shift) * (1 - t) + Channel(b, shift) * t)} << shift;
    };
    return mix(16) | mix(8) | mix(0);
}

// Only adds to the path, which is not part of Cairo's saved state and so outlives the restore that
// puts the old font back. Centring goes by the advance, not the ink: an advance of 100 about x =
// 320 starts at 270.
double AddTextPath(cairo_t* cr, const char* fontFile, double size, const std::string& text,
                   double centreX, double baselineY) {
    cairo_save(cr);
    cairo_set_font_face(cr, FontFace(fontFile));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, centreX - extents.x_advance / 2, baselineY);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
    return extents.x_advance;
}

// Returns steps + 1 points, both ends included; steps is a divisor and must be at least 1.
std::vector<Point> Bezier(Point p0, Point p1, Point p2, Point p3, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back(
            {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
    return points;
}

std::vector<Point> Segment(Point a, Point b) {
    // About one point every 6 units gives a stroke places to waver: a 60-unit line gets 10 steps
    // and 11 points.
    const int steps = std::max(2, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 6));
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        points.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    return points;
}

std::vector<Point> EllipsePoints(double cx, double cy, double rx, double ry, double from,
                                 double to) {
    // Half of rx + ry times the angle approximates the arc's length, so points fall about 3 units
    // apart: a full circle of radius 30 gets 62 steps over its 188 units.
    const int steps = std::max(8, static_cast<int>((rx + ry) * std::abs(to - from) / 6));
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = from + (to - from) * i / steps;
        points.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return points;
}

// Draws the line two or three times over, each pass with its own drift, width and grey. The
// current path must be empty, because the first pass would stroke whatever is left in it. Fewer
// than two points draw nothing, which StrokePath counts on.
void Pencil::Stroke(const std::vector<Point>& points, double weight) {
    if (points.size() < 2) return;
    const int passes = weight > 1.2 ? 3 : 2;
    cairo_save(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < passes; ++pass) {
        const double phase = noise_.Uniform(0, 2 * pi), wave = noise_.Uniform(0.02, 0.06);
        const double amplitude = 0.35 + 0.25 * weight;
        const double lead = noise_.Uniform(-0.08, 0.05), tail = noise_.Uniform(-0.05, 0.08);
        double travelled = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            // Ends over- or undershoot a little, as a quick hand does.
            Point p = points[i];
            // A positive lead starts the line before its first point, a negative one after it.
            // With points 6 apart, 0.05 moves the start 1.8 units out and -0.08 moves it 2.9 in.
            if (i == 0)
                p = {p.x + (p.x - points[1].x) * lead * 6, p.y + (p.y - points[1].y) * lead * 6};
            if (i + 1 == points.size()) {
                const Point q = points[i - 1];
                p = {p.x + (p.x - q.x) * tail * 6, p.y + (p.y - q.y) * tail * 6};
            }
            if (i > 0)
                travelled +=
                    std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
            const double drift = amplitude * std::sin(phase + travelled * wave);
            p.x += drift + noise_.Normal(0.12);
            p.y += drift * 0.7 + noise_.Normal(0.12);
            if (i == 0)
                cairo_move_to(cr_, p.x, p.y);
            else
                cairo_line_to(cr_, p.x, p.y);
        }
        cairo_set_line_width(cr_, weight * noise_.Uniform(0.75, 1.1));
        SetColour(cr_, Mix(0x303034, 0x5a5a60, noise_.Uniform(0, 1)), noise_.Uniform(0.55, 0.8));
        cairo_stroke(cr_);
    }
    cairo_restore(cr_);
}

// Strokes the current path subpath by subpath and uses it up; curves are flattened first because
// Stroke takes only points.
void Pencil::StrokePath(double weight) {
    cairo_path_t* path = cairo_copy_path_flat(cr_);
    cairo_new_path(cr_);
    std::vector<Point> run;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& d = path->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO) {
            Stroke(run, weight);
            run.clear();
        }
        // A close carries no point of its own, so the run returns to its start. Cairo follows a
        // close with a move, which can leave a last run of one point that Stroke ignores.
        if (d.header.type == CAIRO_PATH_CLOSE_PATH && !run.empty())
            run.push_back(run.front());
        else if (d.header.type != CAIRO_PATH_CLOSE_PATH)
            run.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
    }
    Stroke(run, weight);
    cairo_path_destroy(path);
}

// Uses up the current path. The extents are taken before the clip because clipping clears the
// path, which also gives Stroke the empty one it needs. gap must be above 0 or the loop never
// ends.
void Pencil::Hatch(double angle, double gap, double weight) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
    cairo_save(cr_);
    cairo_clip(cr_);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2,
                 reach = std::hypot(x1 - x0, y1 - y0) / 2 + 2;
    const double dx = std::cos(angle), dy = std::sin(angle);
    for (double d = -reach; d <= reach; d += gap * noise_.Uniform(0.8, 1.2)) {
        const Point centre{cx - dy * d, cy + dx * d};
        const double along = reach * noise_.Uniform(0.9, 1.1);
        Stroke(Segment({centre.x - dx * along, centre.y - dy * along},
                       {centre.x + dx * along, centre.y + dy * along}),
               weight);
    }
    cairo_restore(cr_);
}

void PaintBauble(cairo_t* cr, double cx, double cy, double r, uint32_t colour) {
    cairo_pattern_t* ball =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    AddStop(ball, 0, Mix(colour, 0xFFFFFF, 0.7));
    AddStop(ball, 0.35, colour);
    AddStop(ball, 1, Mix(colour, 0x000000, 0.65));
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    FillWith(cr, ball);
    cairo_arc(cr, cx - r * 0.38, cy - r * 0.38, r * 0.22, 0, 2 * pi);
    SetColour(cr, 0xFFFFFF, 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - r * 0.3, cy - r - 2.5, r * 0.6, 3);
    SetColour(cr, 0xD8B050);
    cairo_fill(cr);
}

// The disc is cut in a group of its own, so that clearing the bite leaves the picture beneath
// untouched; popping the group also restores the operator. The bite lies up and to the right,
// leaving a crescent about 0.62 r thick at its widest.
void PaintCrescent(cairo_t* cr, double cx, double cy, double r, uint32_t colour) {
    cairo_push_group(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, cx + r * 0.45, cy - r * 0.3, r * 0.92, 0, 2 * pi);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

namespace {

// A holly leaf from its stalk at the origin along +x, spike to spike.
void LeafOutline(cairo_t* cr, double length) {
    const double width = length * 0.42;
    // t must stay within 0 to 1, where the sine is not negative, or pow gives NaN. For length 100
    // the spike at 0.4 stands about 25 out, and the scoop before it is pulled in towards 9.6.
    auto half = [&](double t) { return width / 2 * std::pow(std::sin(pi * t), 0.7); };
    constexpr double Spikes[] = {0.16, 0.4, 0.64, 0.86, 1.0};
    cairo_move_to(cr, 0, 0);
    double prev = 0;
    for (double t : Spikes) {  // upper edge, spike to spike with a scoop between
        const double mid = (prev + t) / 2;
        cairo_curve_to(cr, mid * length, -half(mid) * 0.55, mid * length, -half(mid) * 0.55,
                       t * length, t < 1 ? -half(t) * 1.25 : 0);
        prev = t;
    }
    // Starts at 3 because the tip, Spikes[4], is already reached and prev is 1.0; -1 stands for
    // the stalk.
    for (int i = 3; i >= -1; --i) {  // lower edge back to the stalk
        const double t = i >= 0 ? Spikes[i] : 0.0, mid = (prev + t) / 2;
        cairo_curve_to(cr, mid * length, half(mid) * 0.55, mid * length, half(mid) * 0.55,
                       t * length, i >= 0 ? half(t) * 1.25 : 0);
        prev = t;
    }
    cairo_close_path(cr);
}

}  // namespace

// Leaves the outline in the current path for the caller; the restore undoes only the shift and
// turn.
void HollyLeafPath(cairo_t* cr, double x, double y, double angle, double length) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    LeafOutline(cr, length);
    cairo_restore(cr);
}

void PaintHollyLeaf(cairo_t* cr, double x, double y, double angle, double length) {
    const double width = length * 0.42;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    LeafOutline(cr, length);
    // The gradient lies in the leaf's own axes, so its light side turns with the leaf.
    cairo_pattern_t* green = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
    AddStop(green, 0, 0x3E9A48);
    AddStop(green, 0.5, 0x1C6A2C);
    AddStop(green, 1, 0x0A3A16);
    FillPreservingWith(cr, green);
    SetColour(cr, 0x04200A);
    cairo_set_line_width(cr, std::max(0.8, length / 40));
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.4, -width * 0.06, length * 0.7, -width * 0.04, length * 0.95, 0);
    SetColour(cr, 0x9AD88A, 0.7);
    cairo_set_line_width(cr, std::max(0.6, length / 50));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintBerry(cairo_t* cr, double cx, double cy, double r) {
    cairo_pattern_t* berry =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r);
    AddStop(berry, 0, 0xFF8070);
    AddStop(berry, 0.4, 0xD81820);
    AddStop(berry, 1, 0x5A0008);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    FillPreservingWith(cr, berry);
    SetColour(cr, 0x300004, 0.8);
    cairo_set_line_width(cr, std::max(0.6, r / 6));
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, 0, 2 * pi);
    SetColour(cr, 0xFFFFFF, 0.8);
    cairo_fill(cr);
}

// Painted back to front, with the berries last to cover the point where the stalks meet. The
// berries do not turn with angle; for size 100 their radius is 13 and the lower two, 23.4 apart,
// overlap.
void PaintHolly(cairo_t* cr, double x, double y, double angle, double size) {
    PaintHollyLeaf(cr, x, y, angle - 0.55, size);
    PaintHollyLeaf(cr, x, y, angle + 0.55, size);
    PaintHollyLeaf(cr, x, y, angle, size * 0.85);
    const double r = size * 0.13;
    PaintBerry(cr, x - r * 0.9, y + r * 0.2, r);
    PaintBerry(cr, x + r * 0.9, y + r * 0.4, r);
    PaintBerry(cr, x, y - r * 0.9, r);
}

}  // namespace artgen
