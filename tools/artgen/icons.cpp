// The desktop icons: a falling piece of four ornaments on the night sky.
#include "icons.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <vector>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "modules.h"
#include "ornament_art.h"

namespace artgen {

using std::numbers::pi;

namespace {

// Bauble, star, bell and wreath, as a piece of the game would show them.
constexpr int PieceTypes[4] = {0, 6, 1, 7};

constexpr int IconSizes[] = {48, 128, 256};
// The web page's manifest asks for these as well, for a phone's home screen.
constexpr int WebIconSizes[] = {192, 512};

// The sizes Windows asks an .ico for: the small ones for lists, title bars
// and the taskbar at each display scale, 256 for large tiles.
constexpr int IcoSizes[] = {16, 24, 32, 48, 64, 256};

// The surface's pixels as 0xAARRGGBB, alpha not premultiplied, row by row.
std::vector<uint32_t> StraightPixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = data[y * stride + x], a = p >> 24;
            const auto straight = [a](uint32_t c) {
                return a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a);
            };
            pixels.push_back(a << 24 | straight((p >> 16) & 0xFF) << 16 |
                             straight((p >> 8) & 0xFF) << 8 | straight(p & 0xFF));
        }
    return pixels;
}

// The game's window icon, linked into the game as bytes: 0xAARRGGBB pixels,
// alpha not premultiplied, in the machine's byte order.
void WriteRawIcon(cairo_surface_t* surface, const std::string& path) {
    const std::vector<uint32_t> pixels = StraightPixels(surface);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(pixels.data()),
              static_cast<std::streamsize>(pixels.size() * sizeof(uint32_t)));
    if (!out) throw std::runtime_error("cannot write " + path);
}

// The icon at `size` pixels square; the caller destroys the surface.
cairo_surface_t* DrawIcon(int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const double corner = size * 0.16, s = size;
    cairo_new_path(cr);
    cairo_arc(cr, s - corner, corner, corner, -pi / 2, 0);
    cairo_arc(cr, s - corner, s - corner, corner, 0, pi / 2);
    cairo_arc(cr, corner, s - corner, corner, pi / 2, pi);
    cairo_arc(cr, corner, corner, corner, pi, 3 * pi / 2);
    cairo_close_path(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, s);
    AddStop(sky, 0, 0x070C24);
    AddStop(sky, 1, NightSky & 0xFFFFFF);
    FillWith(cr, sky);

    const int cell = size * 44 / 100;
    const int margin = (size - 2 * cell) / 2;
    for (int k = 0; k < 4; ++k) {
        const Layer ornament = RenderOrnament(PieceTypes[k], 0, cell);
        cairo_surface_t* art = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cell, cell);
        auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(art));
        const int stride = cairo_image_surface_get_stride(art) / 4;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const Rgba& p = ornament.at(x, y);
                const auto byte = [](double v) {
                    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
                };
                data[y * stride + x] =
                    byte(p.a) << 24 | byte(p.r) << 16 | byte(p.g) << 8 | byte(p.b);
            }
        cairo_surface_mark_dirty(art);
        const int column = k % 2, row = k / 2;
        cairo_set_source_surface(cr, art, margin + column * cell, margin + row * cell);
        cairo_paint(cr);
        cairo_surface_destroy(art);
    }
    cairo_destroy(cr);
    return surface;
}

void WriteIcon(const std::string& path, int size) {
    cairo_surface_t* surface = DrawIcon(size);
    if (size == WindowIconSize) WriteRawIcon(surface, path.substr(0, path.size() - 4) + ".argb");
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

// Shared by the writing of the PNGs and their reading back in WriteIco, so both agree on the
// names.
std::string IconPath(const std::string& folder, int size) {
    return folder + "/tinsel-" + std::to_string(size) + ".png";
}

// Appends the lowest `bytes` bytes, least significant first, whatever the machine's own order: 32
// in two bytes is 0x20, 0x00. Higher bytes are dropped.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>(value >> (8 * k) & 0xFF));
}

cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// An image of an .ico in the form every reader takes: a bitmap of 32-bit
// pixels, bottom row first, under its header (which counts the rows of the
// mask too) and over the 1-bit mask, which the alpha makes redundant.
std::string IcoBitmap(cairo_surface_t* surface, int size) {
    std::string bitmap;
    PutLittleEndian(bitmap, 40, 4);  // the header's own size
    PutLittleEndian(bitmap, static_cast<uint32_t>(size), 4);
    PutLittleEndian(bitmap, static_cast<uint32_t>(2 * size), 4);
    PutLittleEndian(bitmap, 1, 2);   // planes
    PutLittleEndian(bitmap, 32, 2);  // bits a pixel
    for (int field = 0; field < 6; ++field) PutLittleEndian(bitmap, 0, 4);
    const std::vector<uint32_t> pixels = StraightPixels(surface);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) PutLittleEndian(bitmap, pixels[y * size + x], 4);
    const size_t maskRowBytes = (static_cast<size_t>(size) + 31) / 32 * 4;
    bitmap.append(maskRowBytes * static_cast<size_t>(size), '\0');
    return bitmap;
}

// The Windows icon: bitmaps for the small sizes, and PNG for 256, which an
// .ico may hold since Vista and which keeps it small.
void WriteIco(const std::string& folder) {
    std::string header, images;
    PutLittleEndian(header, 0, 2);
    PutLittleEndian(header, 1, 2);  // an icon, not a cursor
    PutLittleEndian(header, std::size(IcoSizes), 2);
    const size_t firstImage = 6 + 16 * std::size(IcoSizes);
    for (int size : IcoSizes) {
        cairo_surface_t* surface = DrawIcon(size);
        std::string image;
        if (size < 256) {
            image = IcoBitmap(surface, size);
        } else if (cairo_surface_write_to_png_stream(surface, AppendTo, &image) !=
                   CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot encode the icon of " + std::to_string(size));
        }
        cairo_surface_destroy(surface);
        header.push_back(static_cast<char>(size % 256));  // 0 stands for 256
        header.push_back(static_cast<char>(size % 256));
        PutLittleEndian(header, 0, 2);  // no palette
        PutLittleEndian(header, 1, 2);  // planes
        PutLittleEndian(header, 32, 2);
        PutLittleEndian(header, static_cast<uint32_t>(image.size()), 4);
        PutLittleEndian(header, static_cast<uint32_t>(firstImage + images.size()), 4);
        images += image;
    }
    std::ofstream out(folder + "/tinsel.ico", std::ios::binary);
    out << header << images;
    if (!out) throw std::runtime_error("cannot write " + folder + "/tinsel.ico");
}

}  // namespace

void WriteIcons(const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (int size : IconSizes) WriteIcon(IconPath(folder, size), size);
    for (int size : WebIconSizes) WriteIcon(IconPath(folder, size), size);
    WriteIco(folder);
}

}  // namespace artgen
