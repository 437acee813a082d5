// The art's fonts, opened by file path through FreeType, so the art never
// depends on what the system's font configuration would pick.
#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

// From the font packages scripts/packages.sh installs.
constexpr const char* SerifBold = "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf";
constexpr const char* SerifItalic = "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RI.otf";
constexpr const char* SerifCondensedBold =
    "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf";

// The face of the file, loaded once and kept for the run; throws if it is missing.
cairo_font_face_t* FontFace(const std::string& path);

// Hinting full for tiny text on the pixel grid, none for glyphs drawn squeezed.
void SetHinting(cairo_t* cr, bool hinted);

}  // namespace artgen
