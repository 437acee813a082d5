// The festive pieces the logo and the two message banners are made of.
#pragma once

#include <cairo.h>

#include <string>

#include "draw_util.h"

namespace artgen {

// A word set in gold capitals, `width` wide at most, its letters stretched up
// by `stretch` and raised in the middle by `arch` pixels.
struct Lettering {
    std::string word;
    double width, maxSize, centreX, baseline;
    double stretch = 1.0, arch = 0.0;
};

// Gold capitals with a red rim, a black outline, a drop shadow and snow on top.
void PaintFestiveWord(cairo_t* cr, const Lettering& lettering);
// Gold tinsel hanging in a curve from `from` to `to`, lowest `sag` below them.
void PaintTinsel(cairo_t* cr, Noise& noise, Point from, Point to, double sag, double thickness);
// A generous spray of holly: five leaves fanned about `angle` (radians) and a
// cluster of berries at (x, y), `size` the length of the longest leaf.
void PaintHollySpray(cairo_t* cr, double x, double y, double angle, double size);
// A four-pointed glint.
void PaintSparkle(cairo_t* cr, double cx, double cy, double radius);
// A gold bell hanging from (x, y), swung by `angle` radians.
void PaintBell(cairo_t* cr, double x, double y, double height, double angle);

}  // namespace artgen
