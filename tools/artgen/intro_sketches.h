// The seven pencil sketches of the intro band, in story order. Each draws in
// grey on a transparent canvas 200 pixels high.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "draw_util.h"

namespace artgen {

// Shapes the sketches share: a closed outline as the current path, and a
// five-pointed star in pencil.
void Polygon(cairo_t* cr, std::initializer_list<Point> points);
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
