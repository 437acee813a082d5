// The last sketch: Santa's hat, now the player's.
#include <vector>

#include "intro_sketches.h"

namespace artgen {

void SketchSantaHat(Pencil& pencil, cairo_t* cr) {
    GroundShadow(pencil, cr, 108, 178, 96);
    // The cone, rising and flopping over to the right.
    auto cone = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 134);
        cairo_curve_to(cr, 50, 80, 80, 30, 128, 24);
        cairo_curve_to(cr, 160, 20, 184, 40, 184, 74);
        cairo_curve_to(cr, 172, 52, 152, 50, 150, 70);
        cairo_curve_to(cr, 150, 100, 164, 120, 170, 138);
        cairo_close_path(cr);
    };
    cone();
    pencil.Hatch(0.9, 6, 0.45);
    // Deeper shade on the side away from the light.
    cone();
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 112, 0, 100, 200);
    pencil.Hatch(-0.9, 3, 0.55);
    cairo_restore(cr);
    // Only the curved sides: the brim hides the base.
    pencil.Curve({40, 134}, {50, 80}, {80, 30}, {128, 24}, 1.6);
    pencil.Curve({128, 24}, {160, 20}, {184, 40}, {184, 74}, 1.6);
    pencil.Curve({184, 74}, {172, 52}, {152, 50}, {150, 70}, 1.6);
    pencil.Curve({150, 70}, {150, 100}, {164, 120}, {170, 138}, 1.6);
    // Creases in the felt.
    pencil.Curve({70, 110}, {84, 80}, {104, 50}, {130, 36}, 0.8);
    pencil.Curve({150, 70}, {140, 60}, {150, 40}, {168, 44}, 0.8);
    pencil.Curve({110, 126}, {118, 100}, {132, 80}, {146, 72}, 0.7);
    // The fur brim, a fluffy band.
    std::vector<Point> brim = Fluff(105, 150, 80, 22, 14);
    Erase(cr, brim);
    pencil.Stroke(brim, 1.5);
    Curls(pencil, 40, 140, 170, 162, 26);
    cairo_new_path(cr);
    for (const Point& p : brim) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 158, 210, 50);
    pencil.Hatch(0.6, 3.5, 0.45);
    cairo_restore(cr);
    // The pompom at the tip.
    pencil.Stroke(Fluff(184, 84, 17, 16, 11), 1.4);
    Curls(pencil, 174, 76, 194, 94, 8);
    pencil.Stroke(EllipsePoints(184, 84, 13, 12, 0.2, 1.6), 0.7);
}

}  // namespace artgen
