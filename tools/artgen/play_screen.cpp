// The play screen's picture (13), its four panel crops (14-17), the darkened
// backdrop of the message screens (11), the snowflake (18) and the curtain (19).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw_util.h"
#include "modules.h"
#include "play_parts.h"

namespace artgen {

using tinsel::BackdropImage, tinsel::CurtainImage, tinsel::LevelImage, tinsel::PlayfieldImage,
    tinsel::PreviewImage, tinsel::ScoreImage, tinsel::ScreenImage, tinsel::SnowFlakeImage;

namespace {

constexpr int ScreenW = 640, ScreenH = 480;

Picture Crop(int index, Rect r) {
    Picture crop = CataloguePicture(index);
    crop.width = static_cast<int>(r.w);
    crop.height = static_cast<int>(r.h);
    crop.cropOf = ScreenImage;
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
        cairo_line_to(cr, x,
                      ground + 5 * std::sin((x - w.x) / 40 + 1) + 2 * std::sin((x - w.x) / 13));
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
    Picture flake = CataloguePicture(SnowFlakeImage);
    flake.argb.assign(
        4, 0xFFC8D8F2);  // a soft blue-white: the pieces, not the snow, should be the brightest
    return flake;
}

// One drift's crest across the curtain: three waves of its own, so no two
// drifts run alike.
struct Crest {
    double base, amp[3], wave[3], phase[3];
    double at(double x) const {
        double y = base;
        for (int k = 0; k < 3; ++k) y += amp[k] * std::sin(x / wave[k] + phase[k]);
        return y;
    }
    double slope(double x) const {
        double d = 0;
        for (int k = 0; k < 3; ++k) d += amp[k] / wave[k] * std::cos(x / wave[k] + phase[k]);
        return d;
    }
};

std::vector<Crest> Drifts(Noise& noise, int height) {
    std::vector<Crest> crests;
    for (double base = 20; base < height + 10;) {
        Crest c{base, {}, {}, {}};
        const double scale =
            crests.empty() ? 1.3 : noise.Uniform(0.6, 1.4);  // lumpy mounds along the top
        const double waves[3] = {noise.Uniform(28, 60), noise.Uniform(11, 22), noise.Uniform(5, 8)};
        const double amps[3] = {noise.Uniform(4, 9) * scale, noise.Uniform(1.5, 4) * scale,
                                noise.Uniform(0.3, 1.0)};
        for (int k = 0; k < 3; ++k)
            c.amp[k] = amps[k], c.wave[k] = waves[k], c.phase[k] = noise.Uniform(0, 7);
        crests.push_back(c);
        base += noise.Uniform(30, 58);
    }
    return crests;
}

// How bright the snow is `depth` pixels under its drift's crest, where the
// crest's slope tilts the face towards the light (up to the left) or away.
double DriftLight(double depth, double slope, double drift) {
    const double lip = std::clamp(3.0 - depth, 0.0, 1.0);               // the lit rim
    const double shadow = std::exp(-std::max(0.0, depth - 2.0) / 5.0);  // blue under the lip
    const double body = 0.56 + 0.2 * std::tanh(depth / 30.0) - 0.25 * std::clamp(slope, -1.0, 1.0);
    return std::clamp(lip * 1.0 + (1 - lip) * (body - 0.42 * shadow) + drift, 0.0, 1.0);
}

uint32_t SnowTone(double light) {
    constexpr uint32_t Tones[] = {0x7890C4, 0xA4B8E0, 0xCCD8F0, 0xE6EEFA, 0xFAFCFF};
    const double at = light * 4;
    const int k = std::min(3, static_cast<int>(at));
    return Mix(Tones[k], Tones[k + 1], at - k);
}

// The curtain that rises over the playfield when a game ends: drifts of snow
// under a lumpy top, each shaded along its own crest, lit on its rim with a
// blue shadow under the lip, and dithered between tones like the sky.
Picture SnowWall() {
    constexpr int W = 240, H = 432;
    Noise noise(1903);
    const std::vector<Crest> crests = Drifts(noise, H);
    Canvas canvas(W, H);
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int x = 0; x < W; ++x) {
        const double cx = x + 0.5;
        for (int y = 0; y < H; ++y) {
            const double cy = y + 0.5;
            // The nearest drift whose crest is above this pixel covers it.
            size_t k = 0;
            while (k + 1 < crests.size() && crests[k + 1].at(cx) <= cy) ++k;
            const double depth = cy - crests[k].at(cx);
            const double cover = std::clamp(depth + 0.5, 0.0, 1.0);
            if (k == 0 && cover <= 0) continue;
            const double alpha = k == 0 ? cover : 1.0;
            const uint32_t rgb = SnowTone(DriftLight(
                depth, crests[k].slope(cx), 0.04 * std::sin(static_cast<double>(k) * 2.3)));
            auto* px = reinterpret_cast<uint32_t*>(data + y * stride) + x;
            const auto ch = [&](int shift) {
                return static_cast<uint32_t>(std::lround(((rgb >> shift) & 255) * alpha));
            };
            *px = static_cast<uint32_t>(std::lround(alpha * 255)) << 24 | ch(16) << 16 |
                  ch(8) << 8 | ch(0);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
    cairo_t* cr = canvas.cr();
    for (int s = 0; s < 40; ++s) {  // a few glints of frost
        const double sx = std::floor(noise.Uniform(2, W - 2)),
                     sy = std::floor(noise.Uniform(40, H - 2));
        SetColour(cr, 0xFFFFFF, noise.Uniform(0.6, 1.0));
        cairo_rectangle(cr, sx - 1, sy, 3, 1);
        cairo_rectangle(cr, sx, sy - 1, 1, 3);
        cairo_fill(cr);
    }
    Picture wall = OverlayPicture(canvas, CurtainImage, NightSky, 0.4);
    wall.dither = true;
    return wall;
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
    PaintLabel(cr, {PreviewRect.x - 6, PreviewRect.y + PreviewRect.h + 6, PreviewRect.w + 12, 14},
               "NEXT");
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
        const double sx = std::floor(w.x + noise.Uniform(0, w.w)),
                     sy = std::floor(w.y + noise.Uniform(0, w.h - 110));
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
    Picture screen = OpaquePicture(canvas, ScreenImage);
    screen.dither = true;  // the night sky is one long gradient
    pictures.push_back(std::move(screen));
    pictures.push_back(Crop(PlayfieldImage, PlayfieldRect));
    pictures.push_back(Crop(LevelImage, LevelRect));
    pictures.push_back(Crop(PreviewImage, PreviewRect));
    pictures.push_back(Crop(ScoreImage, ScoreRect));

    Darken(canvas.cr());
    Picture backdrop = OpaquePicture(canvas, BackdropImage);
    backdrop.dither = true;
    backdrop.weight = 0.6;
    pictures.push_back(std::move(backdrop));
    pictures.push_back(SnowFlake());
    pictures.push_back(SnowWall());
    return pictures;
}

}  // namespace artgen
