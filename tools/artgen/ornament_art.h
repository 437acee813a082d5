// The eight block ornaments, each drawn as vector art in a 24 x 24 user space
// for one frame of its loop. Light comes from the top left. Frame n - 1 leads
// smoothly back to frame 0.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "raster.h"

namespace artgen {

using DrawOrnamentFrame = void (*)(cairo_t* cr, int frame, int frameCount);

void DrawBall(cairo_t* cr, int frame, int frameCount);  // silver bauble, a glint passing over it
void DrawBell(cairo_t* cr, int frame, int frameCount);  // orange-gold bell swinging there and back
void DrawCandle(cairo_t* cr, int frame, int frameCount);       // red candle in a brass holder
void DrawCandleFlame(cairo_t* cr, int frame, int frameCount);  // its flickering flame and glow
void DrawCracker(cairo_t* cr, int frame,
                 int frameCount);                       // purple cracker spinning on its long axis
void DrawGift(cairo_t* cr, int frame, int frameCount);  // green box with gold ribbon, turning
void DrawSnow(cairo_t* cr, int frame, int frameCount);  // icy snowflake, turning
void DrawStar(cairo_t* cr, int frame, int frameCount);  // lemon star with bevelled points, turning
void DrawWreath(cairo_t* cr, int frame,
                int frameCount);  // holly wreath with berries and a bow, turning

struct OrnamentLook {
    DrawOrnamentFrame draw;
    uint32_t outline;                   // the dark rim that sets it off against the night sky
    DrawOrnamentFrame light = nullptr;  // drawn over the rim: what shines needs no dark edge
    bool crisp = false;  // hard edges, for the turning shapes whose soft edges would shimmer
};

// By block type 0..7.
const OrnamentLook& LookOf(int type);

// One frame drawn `pixels` wide and high, outlined, not yet flattened.
Layer RenderOrnament(int type, int frame, int pixels);

}  // namespace artgen
