// The gift: a green box tied with gold ribbon and a bow, turning on the spot.
// A box looks the same after a quarter turn, so one loop is a quarter turn.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Half = 6.6;  // half the box's width and depth
constexpr double Height = 10.6;
constexpr double Ribbon = 1.2;  // half the ribbon's width
constexpr double Tilt = 0.42;   // how far we look down on it, radians
constexpr double CentreX = 12, FloorY = 18.7;
// A light spring green, well apart from the wreath's dark holly.
constexpr uint32_t BoxDark = 0x40AA4E, BoxBright = 0xC0FFB4;

struct Vec {
    double x, y, z;  // x right, y up, z towards the viewer
};

struct View {
    double yaw;
    // Turn about the vertical axis, then tip towards the viewer.
    Vec Turn(Vec p) const {
        return {p.x * std::cos(yaw) - p.z * std::sin(yaw), p.y,
                p.x * std::sin(yaw) + p.z * std::cos(yaw)};
    }
    void MoveTo(cairo_t* cr, const Vec& p, bool line) const {
        const Vec q = Turn(p);
        const double sx = CentreX + q.x;
        const double sy = FloorY - q.y * std::cos(Tilt) + q.z * std::sin(Tilt);
        line ? cairo_line_to(cr, sx, sy) : cairo_move_to(cr, sx, sy);
    }
    void Polygon(cairo_t* cr, std::initializer_list<Vec> points) const {
        bool first = true;
        for (const Vec& p : points) MoveTo(cr, p, !first), first = false;
        cairo_close_path(cr);
    }
};

// Brightness of a face with the given turned normal, lit from the top left front.
double Light(Vec n) {
    const Vec light = {-0.55, 0.65, 0.52};
    return 0.38 + 0.62 * std::max(0.0, n.x * light.x + n.y * light.y + n.z * light.z);
}

void Shade(cairo_t* cr, uint32_t dark, uint32_t bright, double light) {
    SetColour(cr, Mix(dark, bright, std::clamp(light, 0.0, 1.0)));
    cairo_fill(cr);
}

// One side of the box with its ribbon, the side whose outward normal is
// (cos a, 0, sin a) before turning.
void Side(cairo_t* cr, const View& view, double a) {
    const Vec normal = view.Turn({std::cos(a), 0, std::sin(a)});
    if (normal.z <= 0) return;
    const double light = Light({normal.x, 0, normal.z * std::cos(Tilt)});
    const double nx = std::cos(a), nz = std::sin(a), tx = -nz,
                 tz = nx;  // outward and along the face
    const auto at = [&](double along, double up) {
        return Vec{nx * Half + tx * along, up, nz * Half + tz * along};
    };
    view.Polygon(cr, {at(-Half, 0), at(Half, 0), at(Half, Height), at(-Half, Height)});
    Shade(cr, BoxDark, BoxBright, light);
    view.Polygon(cr, {at(-Ribbon, 0), at(Ribbon, 0), at(Ribbon, Height), at(-Ribbon, Height)});
    Shade(cr, 0x7A4A00, 0xFFE070, light + 0.1);
}

void Top(cairo_t* cr, const View& view) {
    const double light = Light({0, std::cos(Tilt), std::sin(Tilt)});
    view.Polygon(cr, {{-Half, Height, -Half},
                      {Half, Height, -Half},
                      {Half, Height, Half},
                      {-Half, Height, Half}});
    Shade(cr, BoxDark, BoxBright, light);
    view.Polygon(cr, {{-Ribbon, Height, -Half},
                      {Ribbon, Height, -Half},
                      {Ribbon, Height, Half},
                      {-Ribbon, Height, Half}});
    Shade(cr, 0x7A4A00, 0xFFE070, light + 0.1);
    view.Polygon(cr, {{-Half, Height, -Ribbon},
                      {Half, Height, -Ribbon},
                      {Half, Height, Ribbon},
                      {-Half, Height, Ribbon}});
    Shade(cr, 0x7A4A00, 0xFFE070, light + 0.1);
}

// Four loops of ribbon standing up from the knot, drawn back to front.
void Bow(cairo_t* cr, const View& view) {
    std::array<std::pair<double, double>, 4> loops;  // depth, direction
    for (int k = 0; k < 4; ++k) {
        const double dir = pi / 4 + k * pi / 2;
        loops[k] = {view.Turn({std::cos(dir), 0, std::sin(dir)}).z, dir};
    }
    std::sort(loops.begin(), loops.end());
    for (const auto& [depth, dir] : loops) {
        const Vec tip = {std::cos(dir) * 3.4, Height + 2.6, std::sin(dir) * 3.4};
        const Vec side = {-std::sin(dir) * 1.3, 0, std::cos(dir) * 1.3};
        view.MoveTo(cr, {0, Height + 0.6, 0}, false);
        view.MoveTo(cr, {tip.x + side.x, tip.y, tip.z + side.z}, true);
        view.MoveTo(cr, {tip.x * 1.15, tip.y - 1.0, tip.z * 1.15}, true);
        view.MoveTo(cr, {tip.x - side.x, tip.y, tip.z - side.z}, true);
        cairo_close_path(cr);
        Shade(cr, 0x7A4A00, 0xFFE888, 0.55 + 0.45 * depth);
    }
    cairo_arc(cr, CentreX, FloorY - (Height + 0.9) * std::cos(Tilt), 1.3, 0, 2 * pi);
    Shade(cr, 0x7A4A00, 0xFFF0A0, 0.9);
}

}  // namespace

void DrawGift(cairo_t* cr, int frame, int frameCount) {
    const View view{pi / 2 * frame / frameCount + 0.2};
    for (int k = 0; k < 4; ++k) Side(cr, view, k * pi / 2);
    Top(cr, view);
    Bow(cr, view);
}

}  // namespace artgen
