// Images 69-245: the animation frames of the eight block types.
#include <algorithm>
#include <array>

#include "catalogue/image_catalogue.h"
#include "modules.h"
#include "ornament_art.h"

namespace artgen {

using tinsel::OrnamentSize, tinsel::OrnamentTypes;

namespace {

constexpr int Supersample = 6;
constexpr double ClearBelow = 0.3;  // fainter edge pixels let the sky through
constexpr double OrnamentWeight = 12.0;

// Indexed by block type, so the order must match OrnamentTypes; an entry that names no light or
// crisp setting goes without that step.
const std::array<OrnamentLook, 8> Looks = {{
    {DrawBall, 0x161A28},
    {DrawBell, 0x2E1402},
    {DrawCandle, 0x2A0408, DrawCandleFlame},
    {DrawCracker, 0x1C0628},
    {DrawGift, 0x041C0A},
    {DrawSnow, 0x2A64A0, nullptr, true},
    {DrawStar, 0xA07C10, nullptr, true},
    {DrawWreath, 0x7CD4DC},
}};

}  // namespace

const OrnamentLook& LookOf(int type) { return Looks[type]; }

Layer RenderOrnament(int type, int frame, int pixels) {
    const OrnamentLook& look = Looks[type];
    const int frames = OrnamentTypes[type].frameCount;
    // The draw functions work in OrnamentSize units whatever the output size; at twice that size
    // zoom is 2.
    const double zoom = pixels / static_cast<double>(OrnamentSize);
    const auto layer = [&](DrawOrnamentFrame draw) {
        return Render(pixels, pixels, Supersample, [&](cairo_t* cr) {
            cairo_scale(cr, zoom, zoom);
            draw(cr, frame, frames);
        });
    };
    // Hardening comes before the outline, so the rim is built from the already hardened shape.
    Layer rimmed = look.crisp ? Harden(layer(look.draw)) : layer(look.draw);
    // Each pass outlines the result of the one before, so the rim widens with the size: three
    // passes at three times OrnamentSize, and still one below it, where the division gives 0.
    for (int pass = 0; pass < std::max(1, pixels / OrnamentSize); ++pass)
        rimmed = Over(rimmed, Outline(rimmed, look.outline));
    // The light is drawn separately and joined last, so it gets neither rim nor hardening.
    return look.light == nullptr ? rimmed : Over(layer(look.light), rimmed);
}

std::vector<Picture> DrawOrnaments() {
    std::vector<Picture> pictures;
    for (int type = 0; type < static_cast<int>(OrnamentTypes.size()); ++type)
        for (int frame = 0; frame < OrnamentTypes[type].frameCount; ++frame) {
            // A type's frames take consecutive image numbers from firstImage.
            Picture p = CataloguePicture(OrnamentTypes[type].firstImage + frame);
            p.argb = Flatten(RenderOrnament(type, frame, OrnamentSize), NightSky, ClearBelow);
            p.weight = OrnamentWeight;
            pictures.push_back(std::move(p));
        }
    return pictures;
}

}  // namespace artgen
