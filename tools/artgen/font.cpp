// Images 22-68: the bitmap font. Condensed serif capitals in bevelled gold with
// a dark rim, squeezed to fill the tall 16 x 36 cell; the asterisk is a star.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue/image_catalogue.h"
#include "font_file.h"
#include "modules.h"
#include "raster.h"

namespace artgen {

using std::numbers::pi;
using tinsel::FirstGlyph, tinsel::FontCharacters, tinsel::GlyphHeight, tinsel::GlyphWidth;

namespace {

constexpr int Supersample = 6;
constexpr double Baseline = 30.6, CapHeight = 27.0;
constexpr double CapShare = 0.729;  // DejaVu's capital height, in ems
constexpr double FaceLeft = 2.0, FaceWidth = 12.0;
constexpr double Squeeze = 17.6;  // ems to pixels across, for an average capital
constexpr double Bevel = 0.6;
constexpr double ClearBelow = 0.3;
constexpr double GlyphWeight = 6.0;

// Adds the character's outline to the path, centred in the cell and narrowed
// further if it would not fit.
void GlyphPath(cairo_t* cr, char c) {
    const std::string text(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    cairo_set_font_face(cr, FontFace(SerifCondensedBold));
    SetHinting(cr, false);
    const double tall = CapHeight / CapShare;
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, Squeeze, tall);
    cairo_set_font_matrix(cr, &matrix);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    const double across = Squeeze * std::min(1.0, FaceWidth / ink.width);
    // The face's J hangs below the line; here it stands on it like the others.
    const double high = c == 'j' ? tall * CapHeight / ink.height : tall;
    cairo_matrix_init_scale(&matrix, across, high);
    cairo_set_font_matrix(cr, &matrix);
    cairo_text_extents(cr, text.c_str(), &ink);
    const double baseline = c == 'j' ? Baseline - (ink.y_bearing + ink.height) : Baseline;
    cairo_move_to(cr, FaceLeft + FaceWidth / 2 - (ink.x_bearing + ink.width / 2), baseline);
    cairo_text_path(cr, text.c_str());
}

// The wide capitals are drawn by hand: squeezed from the face their strokes run
// together. Each is serifs and straight strokes, thick and thin as in the face,
// with the inner points kept short of the edge so the counters stay open.
struct Stroke {
    double topLeft, topRight, top, bottomLeft, bottomRight,
        bottom;  // across the cell; heights down from the cap line
};

void StrokesPath(cairo_t* cr, std::initializer_list<Stroke> strokes) {
    const double capLine = Baseline - CapHeight;
    for (const Stroke& s : strokes) {  // all one way round, so they fill as one shape
        cairo_move_to(cr, s.topLeft, capLine + s.top);
        cairo_line_to(cr, s.topRight, capLine + s.top);
        cairo_line_to(cr, s.bottomRight, capLine + s.bottom);
        cairo_line_to(cr, s.bottomLeft, capLine + s.bottom);
        cairo_close_path(cr);
    }
}

constexpr double Cap = CapHeight, Serif = 1.3;

Stroke Slab(double left, double right, double top) {
    return {left, right, top, left, right, top + Serif};
}

// Both are drawn a little narrower than their strokes' numbers, so that with
// the rim they keep clear of the cell's sides and never touch their neighbours.
void WidePath(cairo_t* cr, char c) {
    cairo_save(cr);
    cairo_translate(cr, GlyphWidth / 2.0, 0);
    cairo_scale(cr, 12.4 / 13.4, 1);
    cairo_translate(cr, -GlyphWidth / 2.0, 0);
    if (c == 'm')
        StrokesPath(cr, {
                            Slab(1.3, 4.9, 0),
                            Slab(1.3, 4.7, Cap - Serif),
                            Slab(10.9, 14.7, Cap - Serif),
                            Slab(11.3, 14.7, 0),
                            {2.4, 3.9, 0, 2.2, 3.7, Cap},      // thin left stem
                            {2.5, 5.0, 0, 6.9, 9.0, Cap - 4},  // thick diagonal down to the middle
                            {11.0, 12.5, 0, 8.0, 9.2, Cap - 4},  // thin diagonal back up
                            {11.3, 13.7, 0, 11.5, 13.9, Cap},    // thick right stem
                        });
    else
        StrokesPath(cr, {
                            Slab(1.3, 5.4, 0),
                            Slab(11.2, 14.7, 0),
                            {2.1, 4.4, 0, 4.7, 6.5, Cap},     // thick down to the left foot
                            {7.4, 8.8, 4, 4.9, 6.3, Cap},     // thin up to the middle point
                            {7.4, 9.7, 4, 9.6, 11.4, Cap},    // thick down to the right foot
                            {12.4, 13.8, 0, 9.8, 11.2, Cap},  // thin up to the right
                        });
    cairo_restore(cr);
}

void StarPath(cairo_t* cr) {
    const double cx = 8, cy = 16.6, outer = 6.5, inner = 2.8, stretch = 1.7;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 == 0 ? outer : inner, a = -pi / 2 + k * pi / 5;
        const double x = cx + r * std::cos(a), y = cy + stretch * r * std::sin(a);
        k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void ShapePath(cairo_t* cr, char c) {
    if (c == '*') return StarPath(cr);
    if (c == 'm' || c == 'w') return WidePath(cr, c);
    GlyphPath(cr, c);
}

void FillShifted(cairo_t* cr, char c, double shift) {
    cairo_save(cr);
    cairo_translate(cr, shift, shift);
    ShapePath(cr, c);
    cairo_restore(cr);
    cairo_fill(cr);
}

// Gold lit from the top left: a bright rim on the lit edges, a dark one on the
// shaded edges, and a polished gradient between.
void GoldFace(cairo_t* cr, char c) {
    ShapePath(cr, c);
    cairo_clip(cr);
    SetColour(cr, 0x8A4A06);
    cairo_paint(cr);
    SetColour(cr, 0xFFFBD8);
    FillShifted(cr, c, -Bevel);
    cairo_save(cr);
    cairo_translate(cr, -Bevel, -Bevel);
    ShapePath(cr, c);
    cairo_restore(cr);
    cairo_clip(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, Baseline - CapHeight, 0, Baseline);
    // The S's spine lies along the polish's dark band, which would turn the
    // whole middle brown: its band is lighter, so it shades like its neighbours.
    const bool spine = c == 's';
    AddStop(gold, 0, 0xFFEFA8);
    AddStop(gold, 0.38, 0xF8C850);
    AddStop(gold, 0.52, spine ? 0xECAE3C : 0xD88A1A);
    AddStop(gold, 0.56, spine ? 0xE0A030 : 0xC07410);
    AddStop(gold, 0.85, 0xE8A838);
    AddStop(gold, 1, 0xFFD070);
    cairo_set_source(cr, gold);
    FillShifted(cr, c, Bevel);
    cairo_pattern_destroy(gold);
}

Picture Glyph(int index, char c) {
    Picture p = CataloguePicture(index);
    const Layer face =
        Render(GlyphWidth, GlyphHeight, Supersample, [&](cairo_t* cr) { GoldFace(cr, c); });
    p.argb = Flatten(Over(face, Outline(face, 0x241004)), TextBackdrop, ClearBelow);
    p.weight = GlyphWeight;
    return p;
}

}  // namespace

std::vector<Picture> DrawFont() {
    std::vector<Picture> glyphs;
    int index = FirstGlyph;
    for (const char c : FontCharacters) glyphs.push_back(Glyph(index++, c));
    return glyphs;
}

}  // namespace artgen
