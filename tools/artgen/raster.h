// Drawing helpers for the small sprites (ornaments, glyphs): cairo paths drawn
// supersampled, reduced to the picture's size, outlined, and flattened onto the
// colour they will sit on so that only opaque or fully clear pixels remain.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "draw_util.h"
#include "picture.h"

namespace artgen {

// One pixel, premultiplied, each channel 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

struct Layer {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

using DrawFunction = std::function<void(cairo_t*)>;

// Runs draw on a surface `scale` times the size (user space stays width x height)
// and averages each scale x scale block down to one pixel.
Layer Render(int width, int height, int scale, const DrawFunction& draw);

// A rim one pixel wide around the layer's shape, in the given 0xRRGGBB colour.
Layer Outline(const Layer& shape, uint32_t rgb);

// Every pixel either fully covered, in its own colour, or clear: an edge that
// moves a fraction of a pixel then changes only the pixels it crosses.
Layer Harden(const Layer& layer);

// top over bottom.
Layer Over(const Layer& top, const Layer& bottom);

// Flattens onto backdrop: pixels covered less than `cut` become clear (alpha 0),
// the rest are blended over backdrop and made opaque.
std::vector<uint32_t> Flatten(const Layer& layer, uint32_t backdrop, double cut);

// Adds an axis-aligned ellipse to the current path.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace artgen
