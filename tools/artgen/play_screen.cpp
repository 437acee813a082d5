// The play screen's picture (13), its four panel crops (14-17), the darkened
// backdrop of the message screens (11), the snowflake (18) and the curtain (19).
#include <algorithm>
#include <cmath>

#include "draw_util.h"
#include "modules.h"
#include "play_parts.h"

namespace artgen {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int ScreenW = 640, ScreenH = 480;

Picture Crop(int index, const std::string& name, Rect r) {
    Picture crop;
    crop.index = index;
    crop.name = name;
    crop.width = static_cast<int>(r.w);
    crop.height = static_cast<int>(r.h);
    crop.cropOf = 13;
    crop.cropX = static_cast<int>(r.x);
    crop.cropY = static_cast<int>(r.y);
    return crop;
}

void PaintHills(cairo_t* cr, Rect w, Noise& noise) {
    // Far hills, a dark row of firs, then the snowy ground in front.
    const double far = w.y + w.h - 95, ground = w.y + w.h - 38;
    cairo_move_to(cr, w.x, far + 10);
    for (double x = w.x; x <= w.x + w.w; x += 4)
        cairo_line_to(cr, x, far + 14 * std::sin((x - w.x) / 55) + 6 * std::sin((x - w.x) / 17));
    cairo_line_to(cr, w.x + w.w, ground + 10);
    cairo_line_to(cr, w.x, ground + 10);
    cairo_close_path(cr);
    SetColour(cr, 0x1A2650);
    cairo_fill(cr);
    for (double x = w.x - 6; x < w.x + w.w + 6; x += noise.Uniform(7, 15)) {
        const double h = noise.Uniform(18, 42), half = h * 0.28, base = ground + 4;
        cairo_move_to(cr, x, base - h);
        for (int step = 1; step <= 4; ++step) {
            const double y = base - h + h * step / 4.0, hw = half * step / 4.0;
            cairo_line_to(cr, x + hw, y);
            if (step < 4) cairo_line_to(cr, x + hw * 0.45, y);
        }
        for (int step = 4; step >= 1; --step) {
            const double y = base - h + h * step / 4.0, hw = half * step / 4.0;
            if (step < 4) cairo_line_to(cr, x - hw * 0.45, y);
            cairo_line_to(cr, x - hw, y);
        }
        cairo_close_path(cr);
        SetColour(cr, 0x0A1230);
        cairo_fill(cr);
    }
    cairo_move_to(cr, w.x, ground);
    for (double x = w.x; x <= w.x + w.w; x += 4)
        cairo_line_to(cr, x, ground + 5 * std::sin((x - w.x) / 40 + 1) + 2 * std::sin((x - w.x) / 13));
    cairo_line_to(cr, w.x + w.w, w.y + w.h);
    cairo_line_to(cr, w.x, w.y + w.h);
    cairo_close_path(cr);
    cairo_pattern_t* snow = cairo_pattern_create_linear(0, ground - 6, 0, w.y + w.h);
    AddStop(snow, 0, 0x5A6A98);
    AddStop(snow, 0.4, 0x3C4A7A);
    AddStop(snow, 1, 0x24305C);
    FillWith(cr, snow);
}

Picture SnowFlake() {
    Picture flake;
    flake.index = 18;
    flake.name = "SnwFlake";
    flake.width = flake.height = 2;
    flake.argb.assign(4, 0xFFC8D8F2);  // a soft blue-white: the pieces, not the snow, should be the brightest
    return flake;
}

// The curtain that rises over the playfield when a game ends: drifted snow
// under a ragged top, its edge blended over the night sky it climbs across.
Picture SnowWall() {
    Canvas canvas(240, 432);
    cairo_t* cr = canvas.cr();
    Noise noise(1903);
    // Lumpy mounds along the top, roughened a little.
    const double p1 = noise.Uniform(0, 7), p2 = noise.Uniform(0, 7);
    cairo_move_to(cr, 0, 432);
    for (double x = 0; x <= 240; x += 2)
        cairo_line_to(cr, x, 18 + 7 * std::sin(x / 19 + p1) + 4 * std::sin(x / 7.3 + p2) + noise.Normal(0.4));
    cairo_line_to(cr, 240, 432);
    cairo_close_path(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, 432);
    AddStop(body, 0, 0xF4F8FF);
    AddStop(body, 0.5, 0xD4E0F4);
    AddStop(body, 1, 0xB4C4E2);
    FillWith(cr, body);
    cairo_save(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    // Layers of drift, each swell lit on top with a blue shadow under its lip.
    for (double base = 46; base < 432; base += noise.Uniform(34, 52)) {
        const double amp = noise.Uniform(4, 10), wave = noise.Uniform(26, 48), phase = noise.Uniform(0, 7);
        auto crest = [&](double x) { return base + amp * std::sin(phase + x / wave) + 3 * std::sin(x / 11 + phase); };
        cairo_move_to(cr, -2, crest(-2));
        for (double x = 0; x <= 242; x += 3) cairo_line_to(cr, x, crest(x));
        cairo_line_to(cr, 242, base + 40);
        cairo_line_to(cr, -2, base + 40);
        cairo_close_path(cr);
        cairo_pattern_t* shadow = cairo_pattern_create_linear(0, base - amp, 0, base + 36);
        AddStop(shadow, 0, 0x7E96C8, 0.45);
        AddStop(shadow, 1, 0x7E96C8, 0);
        FillWith(cr, shadow);
        cairo_move_to(cr, -2, crest(-2) - 2);
        for (double x = 0; x <= 242; x += 3) cairo_line_to(cr, x, crest(x) - 2);
        SetColour(cr, 0xFFFFFF, 0.8);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    for (int s = 0; s < 60; ++s) {
        const double sx = std::floor(noise.Uniform(2, 238)), sy = std::floor(noise.Uniform(30, 430));
        SetColour(cr, 0xFFFFFF);
        cairo_rectangle(cr, sx - 1, sy, 3, 1);
        cairo_rectangle(cr, sx, sy - 1, 1, 3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // A bright rim along the top edge.
    cairo_append_path(cr, outline);
    SetColour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_path_destroy(outline);
    return OverlayPicture(canvas, 19, "Snowwall", Key::Green250, NightSky, 0.4);
}

// The play screen without its panels' contents, drawn once for 13 and 11.
void PaintPlayScreen(cairo_t* cr) {
    PaintWoodWall(cr, ScreenW, ScreenH);
    PaintFloor(cr, ScreenW, ScreenH);
    PaintTree(cr);
    PaintPresents(cr);
    PaintGiltFrame(cr, PlayfieldRect, 12);
    PaintNightSky(cr, PlayfieldRect);
    PaintLabel(cr, {ScoreRect.x - 6, ScoreRect.y + ScoreRect.h + 6, ScoreRect.w + 12, 14}, "SCORE");
    PaintGiltFrame(cr, ScoreRect, 6);
    PaintMarble(cr, ScoreRect, 1431);
    PaintLabel(cr, {LevelRect.x - 8, LevelRect.y + LevelRect.h + 6, LevelRect.w + 16, 14}, "LEVEL");
    PaintGiltFrame(cr, LevelRect, 6);
    PaintMarble(cr, LevelRect, 871);
    PaintLabel(cr, {PreviewRect.x - 6, PreviewRect.y + PreviewRect.h + 6, PreviewRect.w + 12, 14}, "NEXT");
    PaintGiltFrame(cr, PreviewRect, 6);
    PaintVelvet(cr, PreviewRect);
    PaintWreath(cr, 589, 190, 30);
    PaintStocking(cr, 574, 300);
}

// Night over the title and message screens: dimmer, bluer, darker at the edges.
void Darken(cairo_t* cr) {
    SetColour(cr, 0x060A1C, 0.55);
    cairo_paint(cr);
    cairo_pattern_t* vignette = cairo_pattern_create_radial(320, 240, 120, 320, 240, 430);
    AddStop(vignette, 0, 0x000000, 0);
    AddStop(vignette, 1, 0x000000, 0.45);
    PaintWith(cr, vignette);
}

}  // namespace

void PaintNightSky(cairo_t* cr, Rect w) {
    Noise noise(3112);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, w.y, 0, w.y + w.h);
    AddStop(sky, 0, 0x060A20);
    AddStop(sky, 0.55, 0x121E42);
    AddStop(sky, 1, 0x1E2C5A);
    cairo_rectangle(cr, w.x, w.y, w.w, w.h);
    FillWith(cr, sky);
    cairo_save(cr);
    cairo_rectangle(cr, w.x, w.y, w.w, w.h);
    cairo_clip(cr);
    // A low moon with its halo, and faint single-pixel stars (the snow is bigger).
    const double mx = w.x + 186, my = w.y + 62;
    cairo_pattern_t* halo = cairo_pattern_create_radial(mx, my, 8, mx, my, 60);
    AddStop(halo, 0, 0x8090C0, 0.3);
    AddStop(halo, 1, 0x8090C0, 0);
    PaintWith(cr, halo);
    PaintCrescent(cr, mx, my, 11, 0xC8C8B0);
    for (int s = 0; s < 90; ++s) {
        const double sx = std::floor(w.x + noise.Uniform(0, w.w)), sy = std::floor(w.y + noise.Uniform(0, w.h - 110));
        cairo_rectangle(cr, sx, sy, 1, 1);
        SetColour(cr, 0xA0B0E0, noise.Uniform(0.25, 0.6));
        cairo_fill(cr);
    }
    PaintHills(cr, w, noise);
    cairo_restore(cr);
}

std::vector<Picture> DrawPlayScreen() {
    std::vector<Picture> pictures;
    Canvas canvas(ScreenW, ScreenH);
    PaintPlayScreen(canvas.cr());
    Picture screen = OpaquePicture(canvas, 13, "Screen");
    screen.dither = true;  // the night sky is one long gradient
    pictures.push_back(std::move(screen));
    pictures.push_back(Crop(14, "Playfld", PlayfieldRect));
    pictures.push_back(Crop(15, "Level", LevelRect));
    pictures.push_back(Crop(16, "Preview", PreviewRect));
    pictures.push_back(Crop(17, "Score", ScoreRect));

    Darken(canvas.cr());
    Picture backdrop = OpaquePicture(canvas, 11, "EmptyPF");
    backdrop.dither = true;
    backdrop.weight = 0.6;
    pictures.push_back(std::move(backdrop));
    pictures.push_back(SnowFlake());
    pictures.push_back(SnowWall());
    return pictures;
}

}  // namespace artgen
