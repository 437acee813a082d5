// Reading the "IL10" library: the layout, names, row padding and refusals.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "render/image_library.h"

namespace tinsel {
namespace {

// Lowest byte first: 265 becomes 09 01 00 00. The cast to unsigned makes negative values come out
// as their two's complement bytes.
void PutInt32(std::vector<uint8_t>& bytes, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    }
}

// The name may have at most 11 characters, since its field is 12 bytes with the length in the
// first.
struct TestImage {
    int32_t width, height;
    std::string name;
};

// A library of `ImageCount` images: the given ones first, then 1 x 1 images.
// Pixel (x, y) of image i is (i + x + 7 * y) % 256; padding bytes are 0xEE so
// that reading them shows.
std::vector<uint8_t> MakeLibrary(std::vector<TestImage> images, const char* magic = "IL10") {
    while (images.size() < ImageCount) images.push_back({1, 1, "dot"});
    // Takes four bytes without looking for an end, so `magic` must hold at least four and may be
    // all zeros.
    std::vector<uint8_t> bytes(magic, magic + 4);
    PutInt32(bytes, ImageCount);
    PutInt32(bytes, 0);
    // Four bytes for each of the 256 colours: red, green, blue and one that is not part of the
    // colour. Each channel is filled by another rule, so that swapped channels show.
    for (int i = 0; i < 256; ++i) {
        for (uint8_t channel : {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), uint8_t(1)}) {
            bytes.push_back(channel);
        }
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const TestImage& image = images[i];
        PutInt32(bytes, image.width);
        PutInt32(bytes, image.height);
        uint8_t name[12];
        std::fill(std::begin(name), std::end(name), uint8_t{'X'});  // leftover bytes
        // The length comes first and no zero ends the name, so a reader that ignores it would run
        // on into the X bytes.
        name[0] = static_cast<uint8_t>(image.name.size());
        std::copy(image.name.begin(), image.name.end(), name + 1);
        bytes.insert(bytes.end(), std::begin(name), std::end(name));
        // Rows are padded to a multiple of four bytes. A width of 265 gives (2120 + 31) / 32 = 67
        // words, or 268 bytes; a width of 5 gives 8.
        const int32_t stride = (image.width * 8 + 31) / 32 * 4;
        for (int32_t y = 0; y < image.height; ++y) {
            for (int32_t x = 0; x < stride; ++x) {
                bytes.push_back(x < image.width ? static_cast<uint8_t>((i + x + 7 * y) % 256)
                                                : 0xEE);
            }
        }
    }
    return bytes;
}

// The three widths need 2, 3 and 3 bytes of padding. An image read with the wrong row length would
// also throw off every record after it, down to the last one checked.
TEST(ImageLibraryTest, ReadsPaletteNamesAndPaddedRows) {
    const auto bytes = MakeLibrary({{2, 2, "SnwFlake"}, {265, 3, "i_baby"}, {5, 1, "first"}});
    const ImageLibrary library = LoadImageLibrary(bytes);
    ASSERT_EQ(library.images.size(), static_cast<size_t>(ImageCount));
    // Entry 3 was written as 3, 255 - 3 and 3 / 2, and its fourth byte is left out.
    EXPECT_EQ(library.palette[3], (Rgb{3, 252, 1}));

    const Image& flake = library.images[0];
    EXPECT_EQ(flake.name, "SnwFlake");
    EXPECT_EQ(flake.At(1, 1), 0 + 1 + 7);
    const Image& baby = library.images[1];
    EXPECT_EQ(baby.width, 265);
    // The sum is 279, which wraps to 23 in a byte.
    EXPECT_EQ(baby.At(264, 2), (1 + 264 + 14) % 256);
    EXPECT_EQ(baby.At(0, 1), 1 + 7);             // rows are 268 bytes apart in the file
    EXPECT_EQ(library.images[2].name, "first");  // not the leftover bytes
    EXPECT_EQ(library.images[245].name, "dot");
}

// The text of the error is compared as a whole, so rewording it breaks this test.
TEST(ImageLibraryTest, MagicIsCheckedWithoutRegardToCase) {
    EXPECT_NO_THROW(LoadImageLibrary(MakeLibrary({}, "il10")));
    for (const char* magic : {"IL11", "BM10", "\0\0\0\0"}) {
        try {
            LoadImageLibrary(MakeLibrary({}, magic));
            ADD_FAILURE() << magic;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Not a valid Image Library File");
        }
    }
}

TEST(ImageLibraryTest, RefusesMalformedLibraries) {
    // One whole library from which each bad one is made by a single change, so that nothing else
    // can be the cause of a refusal.
    const auto good = MakeLibrary({{16, 36, "font_a"}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", {good.begin(), good.begin() + 12}},
        {"cut in the palette", {good.begin(), good.begin() + 500}},
        {"cut in the pixels", {good.begin(), good.end() - 1}},
    };
    // The first image's size fields, made impossible.
    constexpr size_t FirstRecord = 12 + 1024;
    // The offsets 0 and 4 are the width and the height within the record. With rows of 16 bytes, a
    // height of 1 << 30 asks for 2^34 bytes, more than 32 bits hold, so the size has to be checked
    // without overflowing.
    for (auto [field, value] : {std::pair{0, -1}, std::pair{4, 1 << 30}}) {
        auto bad = good;
        for (int shift = 0; shift < 32; shift += 8) {
            bad[FirstRecord + field + shift / 8] =
                static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift);
        }
        cases.push_back({field == 0 ? "negative width" : "absurd height", bad});
    }
    auto fewer = good;
    // Offset 4 is the lowest byte of the image count, right after the magic. The records
    // themselves stay, so only the count is wrong.
    fewer[4] = 245;
    cases.push_back({"245 images", fewer});
    for (const Case& c : cases) {
        EXPECT_THROW(LoadImageLibrary(c.bytes), std::runtime_error) << c.what;
    }
}

// The catalogue and the embedded library must agree entry by entry, in the same order. Whoever
// changes a picture's name, size or place has to change the catalogue with it.
TEST(ImageLibraryTest, EmbeddedLibraryHoldsTheCatalogue) {
    const ImageLibrary library = LoadImageLibrary(EmbeddedImageLibrary());
    EXPECT_EQ(EmbeddedImageLibrary().size(), 2008368u);
    for (size_t index = 0; index < ImageCatalogue.size(); ++index) {
        const Image& image = library.images[index];
        EXPECT_EQ(image.name, ImageCatalogue[index].name.View()) << index;
        EXPECT_EQ(image.width, ImageCatalogue[index].width) << index;
        EXPECT_EQ(image.height, ImageCatalogue[index].height) << index;
    }
    EXPECT_EQ(library.palette[15], (Rgb{249, 249, 244}));
    EXPECT_EQ(library.palette[17], (Rgb{0, 0, 0}));
    EXPECT_EQ(library.palette[250], (Rgb{0, 255, 0}));
}

}  // namespace
}  // namespace tinsel
