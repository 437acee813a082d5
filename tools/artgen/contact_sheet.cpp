/*
 * Lays every image of a library out on one PNG, scaled up by its width and labelled with its
 * index, with a mock late-game playfield below. WriteContactSheet has Place fix the positions and
 * the height first, because the Cairo surface must be created at its final size. Pixels then go
 * straight into the surface's memory, and the text is drawn through Cairo once they are all in.
 * Images are found by catalogue index throughout, so the library must hold them in catalogue
 * order.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "catalogue/image_catalogue.h"
#include "play_parts.h"

namespace artgen {

using tinsel::OrnamentSize, tinsel::OrnamentTypes;

namespace {

constexpr int SheetWidth = 1400;
constexpr int Gap = 8, LabelHeight = 12;
// Close to the sheet's own background, so keyed pixels look like holes in the picture.
constexpr uint32_t Grey = 0xFF6E6E72;

struct Placement {
    int x, y, scale;
};

int ScaleOf(const IndexedImage& image) {
    return image.width <= 48 ? 3 : (image.width <= 320 ? 2 : 1);
}

// Shelf packing in index order, so the sheet reads like the catalogue.
std::vector<Placement> Place(const Library& library, int& height) {
    std::vector<Placement> places;
    int x = Gap, y = Gap, shelf = 0;
    for (const IndexedImage& image : library.images) {
        const int s = ScaleOf(image), w = image.width * s, h = image.height * s + LabelHeight;
        // An ornament frame 24 wide takes 72 at 3x and 80 with its gap, so a shelf holds 17 of
        // them; an eighteenth, at x = 1368, would end past 1400 and wraps.
        if (x + w + Gap > SheetWidth) x = Gap, y += shelf + Gap, shelf = 0;
        places.push_back({x, y, s});
        x += w + Gap;
        shelf = std::max(shelf, h);
    }
    // The last shelf never wrapped, so its height is still to be added.
    height = y + shelf + Gap;
    return places;
}

// The same palette number is an ordinary colour in a picture with another key, so the pixel alone
// does not decide.
bool IsKey(size_t index, uint8_t pixel) {
    const Key key = tinsel::ImageCatalogue[index].key;
    return (key == Key::Black17 && pixel == KeyBlack) ||
           (key == Key::Green250 && pixel == KeyGreen);
}

// The play screen with a full field of all eight types in small groups, the
// way a late level looks, to judge at a glance whether the groups read.
constexpr int FieldRows = 18, FieldColumns = 10, FieldScale = 2;
constexpr int ScreenWidth = 640, ScreenHeight = 480;

size_t Index(int x, int y, int width) {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

std::vector<uint32_t> FullField(const Library& library) {
    const IndexedImage& screen = library.images[tinsel::ScreenImage];
    std::vector<uint32_t> rgb;
    for (uint8_t p : screen.pixels) rgb.push_back(0xFF000000 | library.palette[p]);
    for (int row = 3; row < FieldRows; ++row)
        for (int col = 0; col < FieldColumns; ++col) {
            // Halving row and column gives 2 by 2 groups, and the extra 1 on odd rows breaks some
            // of them up. Row 4, column 3 gives 1 + 6 = 7; row 5, column 3 gives 1 + 6 + 1 = 8,
            // which wraps to 0.
            const int type = (col / 2 + 3 * (row / 2) + (row % 2 == 1 && col % 3 == 0 ? 1 : 0)) % 8;
            const tinsel::OrnamentType& t = OrnamentTypes[static_cast<size_t>(type)];
            // Steps of 3 and 5 are below the smallest frame count, 16, so adjacent cells of one
            // type show different frames.
            const int frameIndex = t.firstImage + (col * 3 + row * 5) % t.frameCount;
            const IndexedImage& frame = library.images[static_cast<size_t>(frameIndex)];
            const int left = static_cast<int>(PlayfieldRect.x) + col * OrnamentSize;
            const int top = static_cast<int>(PlayfieldRect.y) + row * OrnamentSize;
            for (int y = 0; y < OrnamentSize; ++y)
                for (int x = 0; x < OrnamentSize; ++x) {
                    const uint8_t p = frame.pixels[Index(x, y, OrnamentSize)];
                    if (p != KeyBlack)
                        rgb[Index(left + x, top + y, ScreenWidth)] =
                            0xFF000000 | library.palette[p];
                }
        }
    return rgb;
}

// The field at 1x, and its playfield beside it at 2x.
void PaintFullField(const Library& library, uint32_t* data, int stride, int top) {
    const std::vector<uint32_t> field = FullField(library);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            data[Index(Gap + x, top + y, stride)] = field[Index(x, y, ScreenWidth)];
    const int px = static_cast<int>(PlayfieldRect.x), py = static_cast<int>(PlayfieldRect.y);
    const int pw = static_cast<int>(PlayfieldRect.w), ph = static_cast<int>(PlayfieldRect.h);
    for (int y = 0; y < ph * FieldScale; ++y)
        for (int x = 0; x < pw * FieldScale; ++x)
            data[Index(2 * Gap + ScreenWidth + x, top + y, stride)] =
                field[Index(px + x / FieldScale, py + y / FieldScale, ScreenWidth)];
}

}  // namespace

void WriteContactSheet(const Library& library, const std::string& path) {
    int height = 0;
    const std::vector<Placement> places = Place(library, height);
    const int fieldTop = height + LabelHeight;
    // Only the 2x playfield is counted, so doubled it must be about as tall as the 480-line screen
    // beside it, or taller.
    height = fieldTop + static_cast<int>(PlayfieldRect.h) * FieldScale + Gap;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetWidth, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.43, 0.43, 0.45);
    cairo_paint(cr);
    // Cairo's pending drawing has to land before its memory is written by hand; the mark_dirty
    // below then tells it that the pixels changed.
    cairo_surface_flush(surface);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (size_t i = 0; i < library.images.size(); ++i) {
        const IndexedImage& image = library.images[i];
        const Placement& p = places[i];
        for (int y = 0; y < image.height * p.scale; ++y)
            for (int x = 0; x < image.width * p.scale; ++x) {
                const uint8_t pixel = image.pixels[(y / p.scale) * image.width + x / p.scale];
                data[(p.y + LabelHeight + y) * stride + p.x + x] =
                    IsKey(i, pixel) ? Grey : 0xFF000000 | library.palette[pixel];
            }
    }
    PaintFullField(library, data, stride, fieldTop);
    cairo_surface_mark_dirty(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    for (size_t i = 0; i < places.size(); ++i) {
        cairo_move_to(cr, places[i].x, places[i].y + 9);
        cairo_show_text(cr, std::to_string(i).c_str());
    }
    cairo_move_to(cr, Gap, fieldTop - 3);
    cairo_show_text(cr, "a full field of all eight types, 1x and 2x");
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    // Both Cairo objects are already released, so the throw leaks neither.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
