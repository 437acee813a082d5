// Small drawing helpers shared by the picture modules: a cairo canvas that
// turns into a Picture, colours, seeded noise, vector lettering and pencil lines.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "picture.h"

namespace artgen {

struct Point {
    double x = 0, y = 0;
};

// An ARGB drawing surface with its cairo context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Image `index` of the catalogue drawn on `canvas`, which is its size.
// An opaque picture: whatever is not fully covered is laid over black.
Picture OpaquePicture(Canvas& canvas, int index);

// An overlay, keyed as the catalogue says: each pixel laid over the colour it
// will really sit on; pixels covering less than `cutoff` become transparent,
// the rest fully opaque.
Picture OverlayPicture(Canvas& canvas, int index, uint32_t backdrop, double cutoff = 0.3);

// Colour from 0xRRGGBB (the alpha byte is ignored).
void SetColour(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, uint32_t rgb, double alpha = 1.0);
// Fill the current path (keeping it, for the Preserving form) or paint the
// clip with a pattern, then release the pattern: every gradient is used once.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern);
void FillPreservingWith(cairo_t* cr, cairo_pattern_t* pattern);
void PaintWith(cairo_t* cr, cairo_pattern_t* pattern);
// Mix of two 0xRRGGBB colours, t = 0 gives a.
uint32_t Mix(uint32_t a, uint32_t b, double t);

// Seeded noise, so every run draws the same picture.
class Noise {
public:
    explicit Noise(uint32_t seed) : gen_(seed) {}
    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(gen_);
    }
    double Normal(double sigma) { return std::normal_distribution<double>(0.0, sigma)(gen_); }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }

private:
    std::mt19937 gen_;
};

// Lettering from a font file (font_file.h), added to the current path with its
// baseline centred on (centreX, baselineY). Returns the text's advance width.
double AddTextPath(cairo_t* cr, const char* fontFile, double size, const std::string& text,
                   double centreX, double baselineY);

// Points along a cubic Bezier, a straight line and an ellipse, for pencil work.
std::vector<Point> Bezier(Point p0, Point p1, Point p2, Point p3, int steps = 24);
std::vector<Point> Segment(Point a, Point b);
std::vector<Point> EllipsePoints(double cx, double cy, double rx, double ry, double from = 0.0,
                                 double to = 2 * std::numbers::pi);

// A hand-drawn pencil line: two or three slightly wobbling passes of grey.
class Pencil {
public:
    Pencil(cairo_t* cr, uint32_t seed) : cr_(cr), noise_(seed) {}
    void Stroke(const std::vector<Point>& points, double weight = 1.0);
    void Line(Point a, Point b, double weight = 1.0) { Stroke(Segment(a, b), weight); }
    void Curve(Point p0, Point p1, Point p2, Point p3, double weight = 1.0) {
        Stroke(Bezier(p0, p1, p2, p3), weight);
    }
    void Ellipse(double cx, double cy, double rx, double ry, double weight = 1.0) {
        Stroke(EllipsePoints(cx, cy, rx, ry), weight);
    }
    // Draws the current path (lines, curves, text) in pencil and consumes it.
    void StrokePath(double weight = 1.0);
    // Parallel strokes at `angle` (radians), `gap` apart, over the region the
    // current path outlines; the path is consumed.
    void Hatch(double angle, double gap, double weight = 0.5);
    Noise& noise() { return noise_; }

private:
    cairo_t* cr_;
    Noise noise_;
};

// Little festive things several pictures share.
void PaintBauble(cairo_t* cr, double cx, double cy, double radius, uint32_t colour);
// A crescent moon, the sky showing through its dark part.
void PaintCrescent(cairo_t* cr, double cx, double cy, double r, uint32_t colour);
void PaintHollyLeaf(cairo_t* cr, double x, double y, double angle, double length);
// Only the leaf's outline, added to the current path, for pencil work.
void HollyLeafPath(cairo_t* cr, double x, double y, double angle, double length);
void PaintBerry(cairo_t* cr, double cx, double cy, double radius);
// Three leaves fanned about `angle` (radians, the middle leaf's direction) and three berries at (x,
// y).
void PaintHolly(cairo_t* cr, double x, double y, double angle, double size);

}  // namespace artgen
