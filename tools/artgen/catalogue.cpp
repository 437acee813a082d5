/*
 * Builds the table of images on first use: fixed entries for the screens and pictures, then one
 * entry for each font character and each ornament frame. The generated entries take their indices
 * from a running counter, so the order of the two source tables decides the numbering.
 */
#include "catalogue.h"

#include <cstdio>

namespace artgen {

namespace {

std::vector<CatalogueEntry> BuildCatalogue() {
    std::vector<CatalogueEntry> entries = {
        {0, "first", 122, 19, Key::None},         {1, "intro", 640, 480, Key::None},
        {2, "i_left", 100, 220, Key::Green250},   {3, "i_right", 100, 220, Key::Green250},
        {4, "i_manger", 304, 200, Key::Green250}, {5, "i_baby", 265, 200, Key::Green250},
        {6, "i_gift", 299, 200, Key::Green250},   {7, "i_calend", 266, 200, Key::Green250},
        {8, "i_stomp", 193, 200, Key::Green250},  {9, "i_koelf", 191, 200, Key::Green250},
        {10, "i_hat", 210, 200, Key::Green250},   {11, "EmptyPF", 640, 480, Key::None},
        {12, "Logo", 540, 286, Key::Green250},    {13, "Screen", 640, 480, Key::None},
        {14, "Playfld", 240, 432, Key::None},     {15, "Level", 32, 40, Key::None},
        {16, "Preview", 48, 48, Key::None},       {17, "Score", 128, 40, Key::None},
        {18, "SnwFlake", 2, 2, Key::None},        {19, "Snowwall", 240, 432, Key::Green250},
        {20, "HiScore", 494, 270, Key::Green250}, {21, "GameOver", 500, 106, Key::Green250},
    };
    // The counter runs on from the glyphs into the ornaments, so an added character shifts every
    // ornament's index, and an added frame shifts the frames after it.
    int index = FirstGlyph;
    for (const char* c = FontCharacters; *c != '\0'; ++c)
        entries.push_back(
            {index++, std::string("font_") + *c, GlyphWidth, GlyphHeight, Key::Green250});
    for (const OrnamentType& type : OrnamentTypes)
        for (int frame = 0; frame < type.frameCount; ++frame)
            entries.push_back(
                {index++, FrameName(type, frame), OrnamentSize, OrnamentSize, Key::Black17});
    return entries;
}

}  // namespace

std::string FrameName(const OrnamentType& type, int frame) {
    // Four digits and the closing zero leave room for a prefix of 11 characters, and snprintf cuts
    // off anything longer. Frame 7 ends in 0007.
    char name[16];
    std::snprintf(name, sizeof name, "%s%04d", type.prefix, frame);
    return name;
}

const std::vector<CatalogueEntry>& Catalogue() {
    // Built once, at the first call, so the returned reference stays good until the program ends.
    static const std::vector<CatalogueEntry> catalogue = BuildCatalogue();
    return catalogue;
}

}  // namespace artgen
