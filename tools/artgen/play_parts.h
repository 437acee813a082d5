// The pieces the play screen's picture is painted from, back to front.
#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

struct Rect {
    double x, y, w, h;
};

// Places on the play screen the game draws into every frame.
inline constexpr Rect PlayfieldRect{292, 24, 240, 432};
inline constexpr Rect ScoreRect{131, 14, 128, 40};
inline constexpr Rect LevelRect{212, 83, 32, 40};
inline constexpr Rect PreviewRect{565, 22, 48, 48};

void PaintWoodWall(cairo_t* cr, int width, int height);
// The skirting board and the floor along the bottom of the screen.
void PaintFloor(cairo_t* cr, int width, int height);
// A gilded frame of `border` pixels around `inner`, with its shadow on the wall.
void PaintGiltFrame(cairo_t* cr, Rect inner, double border);
// A small gilded rail under or beside a panel, with a word carved into it.
void PaintLabel(cairo_t* cr, Rect rail, const std::string& word);
void PaintMarble(cairo_t* cr, Rect plate, unsigned seed);
void PaintVelvet(cairo_t* cr, Rect box);
void PaintNightSky(cairo_t* cr, Rect window);
void PaintTree(cairo_t* cr);
void PaintPresents(cairo_t* cr);
// A Christmas stocking hung by its loop from (x + 22, y - 13).
void PaintStocking(cairo_t* cr, double x, double y);
void PaintWreath(cairo_t* cr, double cx, double cy, double radius);

}  // namespace artgen
