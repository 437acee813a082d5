// Image 0: the start-up caption, the title and the author in small white serif
// letters on black, shown alone while the game loads.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "catalogue/image_catalogue.h"
#include "font_file.h"
#include "modules.h"
#include "raster.h"

namespace artgen {

namespace {

constexpr int Width = tinsel::ImageCatalogue[tinsel::CaptionImage].width,
              Height = tinsel::ImageCatalogue[tinsel::CaptionImage].height;

// The palette's neutral greys: the letters' soft edges stay exactly grey.
constexpr uint32_t Greys[] = {0x000000, 0x808080, 0xA0A0A4, 0xC0C0C0, 0xFFFFFF};

uint32_t NearestGrey(uint32_t rgb) {
    const int level = static_cast<int>((rgb >> 8) & 255);  // white on black: every channel alike
    uint32_t best = Greys[0];
    for (uint32_t grey : Greys)
        if (std::abs(static_cast<int>(grey & 255) - level) <
            std::abs(static_cast<int>(best & 255) - level))
            best = grey;
    return best;
}

// One line centred on the caption, shrunk if it would not fit.
void CentredLine(cairo_t* cr, const std::string& text, const char* font, double size,
                 double tracking, double baseline) {
    if (text.empty()) return;
    cairo_set_font_face(cr, FontFace(font));
    for (;; size -= 0.5) {
        cairo_set_font_size(cr, size);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        const double width = extents.x_advance + tracking * static_cast<double>(text.size() - 1);
        if (width <= Width - 2 || size <= 5) {
            double x = std::round((Width - width) / 2);
            for (char c : text) {
                const char one[2] = {c, '\0'};
                cairo_move_to(cr, x, baseline);
                cairo_show_text(cr, one);
                cairo_text_extents(cr, one, &extents);
                x += extents.x_advance + tracking;
            }
            return;
        }
    }
}

}  // namespace

std::vector<Picture> DrawCaption(const Credits& credits) {
    std::string title = credits.title;
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    SetHinting(cr, true);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The serif of the game's banners and plates, in its bold for the small sizes.
    CentredLine(cr, title, SerifBold, 10.5, 2, 8);
    CentredLine(cr, credits.author, SerifBold, 9.5, 0, 17);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    Picture picture = CataloguePicture(tinsel::CaptionImage);
    const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            picture.argb.push_back(0xFF000000u | NearestGrey(data[y * stride + x]));
    cairo_surface_destroy(surface);
    picture.weight = 4.0;
    return {picture};
}

}  // namespace artgen
