// Properties of the generated image library that the game relies on: its layout,
// the catalogue, the palette's fixed entries, the keys, and ornaments a player
// can tell apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalogue/image_catalogue.h"
#include "oklab.h"

namespace artgen {

namespace {

using tinsel::ImageCatalogue, tinsel::ImageKey, tinsel::OrnamentSize, tinsel::OrnamentType,
    tinsel::OrnamentTypes;

std::string LibraryPath;

struct Image {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // padding left out
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct Library {
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> palette;  // 0xRRGGBB
    std::vector<uint8_t> flags;
    std::vector<Image> images;
};

int32_t Int32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                static_cast<uint32_t>(b[at + 3]) << 24);
}

Library Load() {
    Library lib;
    std::ifstream file(LibraryPath, std::ios::binary);
    lib.bytes.assign(std::istreambuf_iterator<char>(file), {});
    if (lib.bytes.size() < 1036) return lib;
    for (size_t i = 0; i < 256; ++i) {
        const size_t at = 12 + 4 * i;
        lib.palette.push_back(static_cast<uint32_t>(lib.bytes[at] << 16 | lib.bytes[at + 1] << 8 |
                                                    lib.bytes[at + 2]));
        lib.flags.push_back(lib.bytes[at + 3]);
    }
    size_t at = 1036;
    for (int i = 0; i < Int32(lib.bytes, 4) && at + 20 <= lib.bytes.size(); ++i) {
        Image image;
        image.width = Int32(lib.bytes, at);
        image.height = Int32(lib.bytes, at + 4);
        image.name.assign(lib.bytes.begin() + static_cast<ptrdiff_t>(at + 9),
                          lib.bytes.begin() + static_cast<ptrdiff_t>(at + 9 + lib.bytes[at + 8]));
        const size_t stride = (static_cast<size_t>(image.width) * 8 + 31) / 32 * 4;
        at += 20;
        for (int y = 0; y < image.height && at + stride <= lib.bytes.size(); ++y, at += stride)
            image.pixels.insert(image.pixels.end(), lib.bytes.begin() + static_cast<ptrdiff_t>(at),
                                lib.bytes.begin() + static_cast<ptrdiff_t>(at) + image.width);
        lib.images.push_back(std::move(image));
    }
    return lib;
}

// Clear pixels (17) closed in by the ornament in groups too small to be a
// drawn opening such as the wreath's middle: a black pixel of the art that was
// keyed by mistake would let the playfield show through as a speck.
int SpecksOfClear(const Image& img) {
    std::vector<uint8_t> seen(img.pixels.size(), 0);
    int specks = 0;
    for (int start = 0; start < 24 * 24; ++start) {
        if (seen[start] || img.pixels[start] != 17) continue;
        int size = 0;
        bool touchesEdge = false;
        std::vector<int> todo = {start};
        seen[start] = 1;
        while (!todo.empty()) {
            const int p = todo.back(), x = p % 24, y = p / 24;
            todo.pop_back();
            ++size;
            touchesEdge |= x == 0 || y == 0 || x == 23 || y == 23;
            for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                if (nx < 0 || ny < 0 || nx > 23 || ny > 23) continue;
                const int n = ny * 24 + nx;
                if (!seen[n] && img.pixels[n] == 17) seen[n] = 1, todo.push_back(n);
            }
        }
        specks += !touchesEdge && size < 4;
    }
    return specks;
}

class LibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { library = new Library(Load()); }
    static void TearDownTestSuite() { delete library; }
    static Library* library;
    const Image& image(int i) const { return library->images[i]; }
};

Library* LibraryTest::library = nullptr;

TEST_F(LibraryTest, LayoutMatchesCatalogue) {
    ASSERT_EQ(library->bytes.size(), 2008368u);
    EXPECT_EQ(std::string(library->bytes.begin(), library->bytes.begin() + 4), "IL10");
    EXPECT_EQ(Int32(library->bytes, 4), tinsel::ImageCount);
    EXPECT_EQ(Int32(library->bytes, 8), 0);
    ASSERT_EQ(library->images.size(), ImageCatalogue.size());
    for (size_t index = 0; index < ImageCatalogue.size(); ++index) {
        const tinsel::CatalogueEntry& entry = ImageCatalogue[index];
        const Image& img = image(static_cast<int>(index));
        EXPECT_EQ(img.name, entry.name.View()) << "image " << index;
        EXPECT_EQ(img.width, entry.width) << img.name;
        EXPECT_EQ(img.height, entry.height) << img.name;
    }
}

TEST_F(LibraryTest, FixedPaletteEntries) {
    ASSERT_EQ(library->palette.size(), 256u);
    const std::vector<std::pair<int, uint32_t>> fixed = {
        {0, 0x000000},   {1, 0x800000},   {2, 0x008000},   {3, 0x808000},   {4, 0x000080},
        {5, 0x800080},   {6, 0x008080},   {7, 0xC0C0C0},   {8, 0xC0DCC0},   {9, 0xA6CAF0},
        {15, 0xF9F9F4},  {17, 0x000000},  {246, 0xFFFBF0}, {247, 0xA0A0A4}, {248, 0x808080},
        {249, 0xFF0000}, {250, 0x00FF00}, {251, 0xFFFF00}, {252, 0x0000FF}, {253, 0xFF00FF},
        {254, 0x00FFFF}, {255, 0xFFFFFF},
    };
    for (const auto& [index, rgb] : fixed)
        EXPECT_EQ(library->palette[index], rgb) << "entry " << index;
    for (int i = 0; i < 256; ++i) EXPECT_EQ(library->flags[i], 1) << "entry " << i;
}

// The key green never shows inside a picture that is drawn opaque or keyed black,
// and a block frame's black 17 is only ever its clear background.
TEST_F(LibraryTest, KeysStayInTheirPictures) {
    for (size_t index = 0; index < ImageCatalogue.size(); ++index) {
        if (ImageCatalogue[index].key == ImageKey::Green250) continue;
        const Image& img = image(static_cast<int>(index));
        int green = 0;
        for (uint8_t p : img.pixels) green += p == 250;
        EXPECT_EQ(green, 0) << img.name;
    }
    for (const OrnamentType& type : OrnamentTypes)
        for (int f = 0; f < type.frameCount; ++f) {
            const Image& img = image(type.firstImage + f);
            int clear = 0;
            for (uint8_t p : img.pixels) clear += p == 17;
            EXPECT_GT(clear, 0) << img.name << " has no background";
            EXPECT_LT(clear, 24 * 24 * 3 / 4) << img.name << " is almost empty";
            EXPECT_EQ(SpecksOfClear(img), 0) << img.name;
        }
}

TEST_F(LibraryTest, PanelsAreCutFromThePlayScreen) {
    const struct {
        int index, x, y;
    } panels[] = {{tinsel::PlayfieldImage, 292, 24},
                  {tinsel::LevelImage, 212, 83},
                  {tinsel::PreviewImage, 565, 22},
                  {tinsel::ScoreImage, 131, 14}};
    const Image& screen = image(tinsel::ScreenImage);
    for (const auto& panel : panels) {
        const Image& img = image(panel.index);
        int differing = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                differing += img.at(x, y) != screen.at(panel.x + x, panel.y + y);
        EXPECT_EQ(differing, 0) << img.name;
    }
}

// Colour as seen with full deuteranopia or protanopia (Machado, Oliveira and
// Fernandes 2009, severity 1, on linear RGB), or unchanged.
using Vision = std::array<std::array<double, 3>, 3>;
constexpr Vision NormalVision = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Vision Deuteranopia = {{{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}}};
constexpr Vision Protanopia = {{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};

uint32_t Seen(uint32_t rgb, const Vision& vision) {
    const double linear[3] = {SrgbToLinear((rgb >> 16 & 255) / 255.0),
                              SrgbToLinear((rgb >> 8 & 255) / 255.0),
                              SrgbToLinear((rgb & 255) / 255.0)};
    uint32_t seen = 0;
    for (const auto& row : vision) {
        const double v =
            std::clamp(row[0] * linear[0] + row[1] * linear[1] + row[2] * linear[2], 0.0, 1.0);
        seen = seen << 8 | static_cast<uint32_t>(std::lround(LinearToSrgb(v) * 255.0));
    }
    return seen;
}

// A type's mean colour over the opaque pixels of all its frames.
Lab MeanColour(const Library& lib, const OrnamentType& type, const Vision& vision) {
    std::vector<Lab> lab;
    for (uint32_t rgb : lib.palette) lab.push_back(ToLab(Seen(rgb, vision)));
    Lab sum;
    int count = 0;
    for (int f = 0; f < type.frameCount; ++f)
        for (uint8_t p : lib.images[type.firstImage + f].pixels) {
            if (p == 17) continue;
            sum.L += lab[p].L, sum.a += lab[p].a, sum.b += lab[p].b, ++count;
        }
    return Lab{sum.L / count, sum.a / count, sum.b / count};
}

// A player tells the eight block types apart by colour at a glance, by their
// lightness and warmth and not by hue alone, so also without red-green vision.
TEST_F(LibraryTest, OrnamentTypesHaveDistinctColours) {
    const struct {
        const char* name;
        const Vision& vision;
        double apart;
    } views[] = {{"normal vision", NormalVision, 0.12},
                 {"deuteranopia", Deuteranopia, 0.07},
                 {"protanopia", Protanopia, 0.07}};
    for (const auto& view : views) {
        std::vector<Lab> means;
        means.reserve(std::size(OrnamentTypes));
        for (const OrnamentType& type : OrnamentTypes)
            means.push_back(MeanColour(*library, type, view.vision));
        for (size_t a = 0; a < means.size(); ++a)
            for (size_t b = a + 1; b < means.size(); ++b)
                EXPECT_GE(std::sqrt(Distance2(means[a], means[b])), view.apart)
                    << OrnamentTypes[a].prefix << " and " << OrnamentTypes[b].prefix << ", "
                    << view.name;
    }
}

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(uint32_t rgb) {
    return 0.2126 * SrgbToLinear((rgb >> 16 & 255) / 255.0) +
           0.7152 * SrgbToLinear((rgb >> 8 & 255) / 255.0) +
           0.0722 * SrgbToLinear((rgb & 255) / 255.0);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The median luminance of rows top..bottom (exclusive) of a picture.
double BandLuminance(const Library& lib, const Image& img, int top, int bottom) {
    std::vector<double> lum;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < img.width; ++x) lum.push_back(Luminance(lib.palette[img.at(x, y)]));
    return Median(lum);
}

// The median luminance of a type's rim: its opaque pixels beside a clear one
// or the cell's edge, over all its frames.
double RimLuminance(const Library& lib, const OrnamentType& type) {
    std::vector<double> lum;
    for (int f = 0; f < type.frameCount; ++f) {
        const Image& img = lib.images[type.firstImage + f];
        const auto clear = [&](int x, int y) {
            return x < 0 || y < 0 || x >= img.width || y >= img.height || img.at(x, y) == 17;
        };
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (!clear(x, y) &&
                    (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)))
                    lum.push_back(Luminance(lib.palette[img.at(x, y)]));
    }
    return Median(lum);
}

// The wreath is dark holly: its rim lifts it off the play screen's night sky
// (where the sky is lightest, just above the hills) and the far hills, by a
// luminance contrast of 3:1 at least.
TEST_F(LibraryTest, TheWreathsRimStandsOutAgainstTheSkyAndTheHills) {
    const Image& field = image(tinsel::PlayfieldImage);
    const double sky = BandLuminance(*library, field, 280, 300);
    const double hills = BandLuminance(*library, field, 350, 380);
    const double rim = RimLuminance(*library, OrnamentTypes[7]);
    EXPECT_GE(Contrast(rim, sky), 3.0) << "against the sky";
    EXPECT_GE(Contrast(rim, hills), 3.0) << "against the hills";
}

// Groups of one type close up into blocks: each covers at least half its cell.
TEST_F(LibraryTest, OrnamentsFillHalfTheirCell) {
    for (const OrnamentType& type : OrnamentTypes) {
        int opaque = 0;
        for (int f = 0; f < type.frameCount; ++f)
            for (uint8_t p : image(type.firstImage + f).pixels) opaque += p != 17;
        EXPECT_GE(opaque, type.frameCount * OrnamentSize * OrnamentSize / 2) << type.prefix;
    }
}

// The share of a frame's pixels (of those opaque in it or the one before)
// that differ from the frame before.
double ChangedShare(const Image& frame, const Image& previous) {
    int shown = 0, changed = 0;
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        shown += frame.pixels[i] != 17 || previous.pixels[i] != 17;
        changed += frame.pixels[i] != previous.pixels[i];
    }
    return changed / static_cast<double>(shown);
}

// The star and the snowflake turn without shimmering: from one frame to the
// next only a part of their pixels change, as a turning outline would.
TEST_F(LibraryTest, TurningOrnamentsDoNotShimmer) {
    for (const OrnamentType& type : {OrnamentTypes[5], OrnamentTypes[6]}) {
        double sum = 0;
        for (int f = 0; f < type.frameCount; ++f) {
            const double share =
                ChangedShare(image(type.firstImage + f),
                             image(type.firstImage + (f + type.frameCount - 1) % type.frameCount));
            EXPECT_LE(share, 0.45) << type.prefix << " frame " << f;
            sum += share;
        }
        EXPECT_LE(sum / type.frameCount, 0.3) << type.prefix;
    }
}

// The cracker turns once a loop: almost every frame is its own, not a short
// cycle repeated, and the frills at its ends (the outer columns) hold still.
TEST_F(LibraryTest, CrackerTurnsOnceWithStillFrills) {
    const OrnamentType& cracker = OrnamentTypes[3];
    std::set<std::vector<uint8_t>> distinct;
    for (int f = 0; f < cracker.frameCount; ++f)
        distinct.insert(image(cracker.firstImage + f).pixels);
    EXPECT_GE(distinct.size(), 25u);
    const Image& first = image(cracker.firstImage);
    for (int f = 1; f < cracker.frameCount; ++f) {
        int moved = 0;
        for (int y = 0; y < OrnamentSize; ++y)
            for (int x : {0, 1, 2, 3, 4, 5, 6, 18, 19, 20, 21, 22, 23})
                moved += image(cracker.firstImage + f).at(x, y) != first.at(x, y);
        EXPECT_EQ(moved, 0) << "frills of cracker frame " << f;
    }
}

TEST_F(LibraryTest, EveryFrameMoves) {
    for (const OrnamentType& type : OrnamentTypes)
        for (int f = 0; f < type.frameCount; ++f) {
            const int previous = (f + type.frameCount - 1) % type.frameCount;
            EXPECT_NE(image(type.firstImage + f).pixels, image(type.firstImage + previous).pixels)
                << type.prefix << " frame " << f << " repeats frame " << previous;
        }
}

// The bell swings there and back: the way back is the way there, reversed.
TEST_F(LibraryTest, BellSwingsBackThroughTheSameFrames) {
    const int bell = OrnamentTypes[1].firstImage;
    for (int k = 0; k <= 11; ++k)
        EXPECT_EQ(image(bell + 14 + k).pixels, image(bell + 12 - k).pixels)
            << "bell frame " << 14 + k;
}

}  // namespace

}  // namespace artgen

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen-check LIBRARY.il\n");
        return 2;
    }
    artgen::LibraryPath = argv[1];
    return RUN_ALL_TESTS();
}
