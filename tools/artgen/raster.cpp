/*
 * Turns cairo drawings into layers of floating-point pixels and combines those into packed ARGB
 * values. Render draws enlarged and averages down; Outline, Harden and Over take finished layers
 * and return new ones, leaving their inputs alone; Flatten turns a layer into integers. Colours
 * are premultiplied by alpha, as cairo delivers them, and the blending relies on it.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

using std::numbers::pi;

namespace {

double Channel(uint32_t rgb, int shift) { return ((rgb >> shift) & 255) / 255.0; }

uint32_t ToByte(double v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

Layer Render(int width, int height, int scale, const DrawFunction& draw) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the surface's memory before it is read directly.
    cairo_surface_flush(surface);
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // Rows may be padded, so indexing uses the stride, turned from bytes into pixels.
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    Layer layer{width, height, std::vector<Rgba>(static_cast<size_t>(width) * height)};
    // Averages and scales to 0..1 in one factor: at scale 4, sixteen full samples sum to 4080,
    // which becomes 1.
    const double share = 1.0 / (255.0 * scale * scale);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            for (int sy = 0; sy < scale; ++sy)
                for (int sx = 0; sx < scale; ++sx) {
                    const uint32_t p = data[(y * scale + sy) * stride + x * scale + sx];
                    sum.a += (p >> 24) & 255, sum.r += (p >> 16) & 255, sum.g += (p >> 8) & 255,
                        sum.b += p & 255;
                }
            layer.at(x, y) = {sum.r * share, sum.g * share, sum.b * share, sum.a * share};
        }
    cairo_surface_destroy(surface);
    return layer;
}

Layer Outline(const Layer& shape, uint32_t rgb) {
    Layer rim{shape.width, shape.height, std::vector<Rgba>(shape.pixels.size())};
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            double cover = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= shape.width || ny >= shape.height) continue;
                    const double reach =
                        (dx != 0 && dy != 0) ? 0.6 : 1.0;  // corners round the rim off
                    cover = std::max(cover, shape.at(nx, ny).a * reach);
                }
            // The boost firms up soft edges: a side neighbour of 0.5 gives 0.7, a full diagonal
            // one 0.84.
            cover = std::min(1.0, cover * 1.4);
            rim.at(x, y) = {Channel(rgb, 16) * cover, Channel(rgb, 8) * cover,
                            Channel(rgb, 0) * cover, cover};
        }
    return rim;
}

Layer Harden(const Layer& layer) {
    Layer hard = layer;
    // Dividing by alpha undoes the premultiplication. Pixels below 0.5 are cleared first, so it
    // never divides by zero.
    for (Rgba& p : hard.pixels) p = p.a < 0.5 ? Rgba{} : Rgba{p.r / p.a, p.g / p.a, p.b / p.a, 1.0};
    return hard;
}

Layer Over(const Layer& top, const Layer& bottom) {
    Layer out = bottom;
    // Both layers must have the same size, as one index serves both.
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const Rgba& t = top.pixels[i];
        Rgba& o = out.pixels[i];
        const double keep = 1.0 - t.a;
        o = {t.r + o.r * keep, t.g + o.g * keep, t.b + o.b * keep, t.a + o.a * keep};
    }
    return out;
}

std::vector<uint32_t> Flatten(const Layer& layer, uint32_t backdrop, double cut) {
    std::vector<uint32_t> argb(layer.pixels.size(), 0);
    for (size_t i = 0; i < argb.size(); ++i) {
        const Rgba& p = layer.pixels[i];
        // Pixels below the cut stay 0, fully transparent; the others become opaque over the
        // backdrop.
        if (p.a < cut) continue;
        const double keep = 1.0 - std::min(1.0, p.a);
        argb[i] = 0xFF000000u | ToByte(p.r + Channel(backdrop, 16) * keep) << 16 |
                  ToByte(p.g + Channel(backdrop, 8) * keep) << 8 |
                  ToByte(p.b + Channel(backdrop, 0) * keep);
    }
    return argb;
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, cairo would draw a line from the current point to the ellipse.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

}  // namespace artgen
