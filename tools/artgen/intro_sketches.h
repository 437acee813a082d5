// The seven pencil sketches of the intro band, in story order. Each draws in
// grey on a transparent canvas 200 pixels high.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <numbers>
#include <vector>

#include "draw_util.h"

namespace artgen {

// Shapes the sketches share. Outline and Polygon make a closed outline the
// current path; Spline runs a smooth curve through the given points.
void Polygon(cairo_t* cr, std::initializer_list<Point> points);
void Outline(cairo_t* cr, const std::vector<Point>& points);
std::vector<Point> Spline(const std::vector<Point>& through, bool closed = false);
// Paints the band's cream over a region, hiding the lines of what lies behind it.
void Erase(cairo_t* cr, const std::vector<Point>& region);
// Hatches the part of `region` that lies inside `mask`: shade on one side of a form.
void Shade(Pencil& pencil, cairo_t* cr, const std::vector<Point>& region,
           const std::vector<Point>& mask, double angle, double gap, double weight);
// A round outline with scalloped bumps, for fur, wool, steam and dust.
std::vector<Point> Fluff(double cx, double cy, double rx, double ry, int bumps, double from = 0,
                         double to = 2 * std::numbers::pi);
// Little loops scattered over a box, the texture of fur.
void Curls(Pencil& pencil, double x0, double y0, double x1, double y1, int count);
// Stalks of straw sticking up from a line between x0 and x1.
void Straw(Pencil& pencil, double x0, double x1, double y, int count);
void SketchStar(Pencil& pencil, double cx, double cy, double r, double weight);
// A hatched shadow on the ground, an ellipse flattened by the view.
void GroundShadow(Pencil& pencil, cairo_t* cr, double cx, double cy, double rx);

void SketchManger(Pencil& pencil, cairo_t* cr);         // 304 wide
void SketchBaby(Pencil& pencil, cairo_t* cr);           // 265 wide
void SketchGift(Pencil& pencil, cairo_t* cr);           // 299 wide
void SketchCalendar(Pencil& pencil, cairo_t* cr);       // 266 wide
void SketchStomp(Pencil& pencil, cairo_t* cr);          // 193 wide
void SketchKnockedOutElf(Pencil& pencil, cairo_t* cr);  // 191 wide
void SketchSantaHat(Pencil& pencil, cairo_t* cr);       // 210 wide

}  // namespace artgen
