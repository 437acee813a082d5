// The cracker: a fat purple paper tube pinched at both ends, with gold bands
// and big frilled ends, turning once a loop on its long axis: the spiral
// stripes round its middle slide over the front while the frills hang still.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

constexpr double Cy = 12;
constexpr double BodyHalf = 5.9, NeckHalf = 2.5, CuffHalf = 3.4, FrillHalf = 8.6;
constexpr double BodyEnd = 4.0, NeckAt = 5.3, CuffFrom = 6.0, CuffTo = 7.0, FrillTip = 11.4;
constexpr int Teeth = 9;  // round the frill's rim; about half face the viewer
constexpr double FrillTurn =
    0.2;  // where the frills' teeth sit: loose paper, it hangs still as the tube turns

double Along(double side, double offset) { return 12 + side * offset; }

// The tube from the middle out to the cuff; side is -1 or +1.
void TubePath(cairo_t* cr, double side) {
    const auto x = [&](double offset) { return Along(side, offset); };
    cairo_move_to(cr, 12, Cy - BodyHalf);
    cairo_line_to(cr, x(BodyEnd), Cy - BodyHalf);
    cairo_curve_to(cr, x(BodyEnd + 0.9), Cy - BodyHalf, x(NeckAt - 0.5), Cy - NeckHalf, x(NeckAt),
                   Cy - NeckHalf);
    cairo_curve_to(cr, x(NeckAt + 0.4), Cy - NeckHalf, x(CuffFrom - 0.3), Cy - CuffHalf,
                   x(CuffFrom), Cy - CuffHalf);
    cairo_line_to(cr, x(CuffTo), Cy - CuffHalf);
    cairo_line_to(cr, x(CuffTo), Cy + CuffHalf);
    cairo_line_to(cr, x(CuffFrom), Cy + CuffHalf);
    cairo_curve_to(cr, x(CuffFrom - 0.3), Cy + CuffHalf, x(NeckAt + 0.4), Cy + NeckHalf, x(NeckAt),
                   Cy + NeckHalf);
    cairo_curve_to(cr, x(NeckAt - 0.5), Cy + NeckHalf, x(BodyEnd + 0.9), Cy + BodyHalf, x(BodyEnd),
                   Cy + BodyHalf);
    cairo_line_to(cr, 12, Cy + BodyHalf);
    cairo_close_path(cr);
}

void Tube(cairo_t* cr, double side) {
    TubePath(cr, side);
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, Cy - BodyHalf, 0, Cy + BodyHalf);
    AddStop(paper, 0, 0x8440B4);
    AddStop(paper, 0.14, 0xD29CFA);
    AddStop(paper, 0.28, 0xF6E4FF);
    AddStop(paper, 0.42, 0xD092F8);
    AddStop(paper, 0.75, 0xA65EDC);
    AddStop(paper, 1, 0x682C96);
    FillWith(cr, paper);
}

// Where the teeth round the rim show on the frill's end: heights of the tips
// facing the viewer, top to bottom.
std::vector<double> ToothTips() {
    std::vector<double> tips;
    for (int k = 0; k < Teeth; ++k) {
        const double around = FrillTurn + k * 2 * pi / Teeth;
        if (std::cos(around) > 0) tips.push_back(-std::sin(around));
    }
    std::sort(tips.begin(), tips.end());
    return tips;
}

// The frill fans out from the cuff; its end is cut in teeth. A notch between
// two tips is as deep as they are far apart, so teeth seen edge-on stay shallow.
void FrillPath(cairo_t* cr, double side) {
    const auto x = [&](double offset) { return Along(side, offset); };
    cairo_move_to(cr, x(CuffTo - 0.2), Cy - CuffHalf + 0.4);
    std::vector<double> tips = {-1.0};
    for (double t : ToothTips()) tips.push_back(t);
    tips.push_back(1.0);
    cairo_line_to(cr, x(FrillTip), Cy + FrillHalf * tips.front());
    for (size_t k = 1; k < tips.size(); ++k) {
        const double gap = tips[k] - tips[k - 1];
        const double depth = std::min(1.6, 5.0 * gap);
        cairo_line_to(cr, x(FrillTip - depth), Cy + FrillHalf * (tips[k - 1] + gap / 2) * 0.96);
        cairo_line_to(cr, x(FrillTip), Cy + FrillHalf * tips[k]);
    }
    cairo_line_to(cr, x(CuffTo - 0.2), Cy + CuffHalf - 0.4);
    cairo_close_path(cr);
}

void Frill(cairo_t* cr, double side) {
    FrillPath(cr, side);
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, Cy - FrillHalf, 0, Cy + FrillHalf);
    AddStop(paper, 0, 0xC890F4);
    AddStop(paper, 0.25, 0xF6E8FF);
    AddStop(paper, 0.5, 0xC080EE);
    AddStop(paper, 0.8, 0x7A34B0);
    AddStop(paper, 1, 0x4E1478);
    FillPreservingWith(cr, paper);
    // Folds running from the cuff to each tooth's tip.
    cairo_save(cr);
    cairo_clip(cr);
    SetColour(cr, 0x5A1C8C, 0.75);
    cairo_set_line_width(cr, 0.5);
    for (double t : ToothTips()) {
        cairo_move_to(cr, Along(side, CuffTo), Cy + CuffHalf * t * 0.8);
        cairo_line_to(cr, Along(side, FrillTip), Cy + FrillHalf * t);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void GoldBand(cairo_t* cr, double x, double half, double width) {
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, Cy - half, 0, Cy + half);
    AddStop(gold, 0, 0x8A5A00);
    AddStop(gold, 0.24, 0xFFF2A8);
    AddStop(gold, 0.5, 0xF4C030);
    AddStop(gold, 1, 0x6A3C00);
    cairo_rectangle(cr, x - width / 2, Cy - half, width, 2 * half);
    FillWith(cr, gold);
}

// Two stripes printed round the tube in a spiral, gold and pale lilac, so the
// pattern slides across the front as it spins and only repeats after a whole
// turn. Each is filled as thin slices across the tube, the back half left out.
void Stripes(cairo_t* cr, double spin) {
    constexpr double Twist = 0.32,
                     Width = 0.95;  // radians of turn along the tube, and across a stripe
    constexpr double Step = 0.25;
    for (const auto& [phase, light, dark] :
         {std::tuple{0.0, 0xFFF0A0u, 0xA86C00u}, std::tuple{pi, 0xFFF4FFu, 0x9A78C0u}}) {
        for (double u = -BodyEnd; u < BodyEnd; u += Step) {
            const double middle = spin + phase + Twist * (u + Step / 2);
            const double from = std::remainder(middle - Width / 2, 2 * pi);
            const double to = std::clamp(from + Width, -pi / 2, pi / 2);
            if (to <= std::max(from, -pi / 2)) continue;
            const double top = Cy - BodyHalf * std::sin(to),
                         bottom = Cy - BodyHalf * std::sin(std::max(from, -pi / 2));
            cairo_rectangle(cr, 12 + u, top, Step, bottom - top);
        }
        cairo_pattern_t* ink = cairo_pattern_create_linear(0, Cy - BodyHalf, 0, Cy + BodyHalf);
        AddStop(ink, 0, dark);
        AddStop(ink, 0.3, light);
        AddStop(ink, 1, dark);
        FillWith(cr, ink);
    }
}

}  // namespace

void DrawCracker(cairo_t* cr, int frame, int frameCount) {
    const double spin = 2 * pi * frame / static_cast<double>(frameCount);  // one slow turn a loop
    for (double side : {-1.0, 1.0}) {
        Frill(cr, side);
        Tube(cr, side);
    }
    Stripes(cr, spin);
    for (double side : {-1.0, 1.0}) {
        GoldBand(cr, Along(side, BodyEnd - 0.5), BodyHalf,
                 1.0);  // whole pixels, so the gold stays gold
        GoldBand(cr, Along(side, (CuffFrom + CuffTo) / 2), CuffHalf, CuffTo - CuffFrom);
    }
}

}  // namespace artgen
