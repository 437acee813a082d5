/*
 * Turns font file paths into cairo faces through FreeType, and sets how a context rasterises text.
 * Faces are cached by path for the run, so callers borrow them and must not destroy them.
 */
#include "font_file.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>

namespace artgen {

cairo_font_face_t* FontFace(const std::string& path) {
    static FT_Library library = nullptr;
    static std::map<std::string, cairo_font_face_t*> faces;
    if (library == nullptr && FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    if (auto found = faces.find(path); found != faces.end()) return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open font " + path);
    // Cairo keeps reading through the FreeType face, so that has to stay open as long as the
    // cached cairo face is in use.
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    faces.emplace(path, cairoFace);
    return cairoFace;
}

void SetHinting(cairo_t* cr, bool hinted) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options,
                                      hinted ? CAIRO_HINT_STYLE_FULL : CAIRO_HINT_STYLE_NONE);
    // Metrics hinting rounds advances to whole device pixels; without it, measured extents keep
    // their fractions.
    cairo_font_options_set_hint_metrics(options,
                                        hinted ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace artgen
