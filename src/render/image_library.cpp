/*
 * Turns the bytes of an image library into a palette and a list of images. LoadImageLibrary checks
 * the magic, then takes the count, a header field, the palette and the images in the order they
 * lie, through one Reader whose offset moves on with each read. A wrong size or an early end
 * throws, so no partly filled library is returned.
 */
#include "render/image_library.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace tinsel {

namespace {

// Far beyond any picture of a 640 x 480 game; refuses sizes that would
// overflow or allocate absurdly.
constexpr int32_t MaxSide = 4096;

// A cursor over bytes it does not own: the spans it hands out are views, good only while those
// bytes last.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::span<const uint8_t> Take(size_t count, const char* what) {
        // `offset_` never passes the size, so this subtraction cannot wrap, as `offset_ + count`
        // might.
        if (bytes_.size() - offset_ < count) {
            throw std::runtime_error(std::string("Image library is truncated in ") + what);
        }
        auto part = bytes_.subspan(offset_, count);
        offset_ += count;
        return part;
    }

    int32_t Int32(const char* what) {
        auto b = Take(4, what);
        return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                    static_cast<uint32_t>(b[2]) << 16 |
                                    static_cast<uint32_t>(b[3]) << 24);
    }

    std::span<const uint8_t> Behind() const { return bytes_.first(offset_); }

private:
    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

// Only the file's side is raised to capitals, so "il10" passes as well.
bool HasMagic(std::span<const uint8_t> bytes) {
    static constexpr char Magic[] = "IL10";
    if (bytes.size() < 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        if (std::toupper(bytes[i]) != Magic[i]) return false;
    }
    return true;
}

// Copies name and pixels out of the reader's bytes. `transparentColor` stays 0 here;
// SetTransparentColors gives the images of an ImageSet theirs.
Image ReadImage(Reader& reader) {
    Image image;
    image.width = reader.Int32("an image's width");
    image.height = reader.Int32("an image's height");
    // Must come before the sizes below are worked out, where a negative side cast to size_t would
    // become huge.
    if (image.width < 0 || image.height < 0 || image.width > MaxSide || image.height > MaxSide) {
        throw std::runtime_error("Image library has an image of impossible size " +
                                 std::to_string(image.width) + " x " +
                                 std::to_string(image.height));
    }
    // A counted string in a fixed 12 bytes: the length, then up to 11 characters. The cap keeps a
    // larger length byte from reading past the field.
    auto name = reader.Take(12, "an image's name");
    const size_t length = std::min<size_t>(name[0], 11);
    image.name.assign(reinterpret_cast<const char*>(name.data()) + 1, length);

    // Rows are padded to whole 4-byte words: a width of 5 gives (40 + 31) / 32 * 4 = 8 bytes, of
    // which 5 are copied.
    const size_t stride = (static_cast<size_t>(image.width) * 8 + 31) / 32 * 4;
    auto bits = reader.Take(stride * static_cast<size_t>(image.height), "an image's pixels");
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int32_t row = 0; row < image.height; ++row) {
        std::copy_n(bits.begin() + static_cast<ptrdiff_t>(stride * row), image.width,
                    image.pixels.begin() + static_cast<ptrdiff_t>(row) * image.width);
    }
    return image;
}

}  // namespace

ImageLibrary LoadImageLibrary(std::span<const uint8_t> bytes, BytesRead read) {
    if (!HasMagic(bytes)) throw std::runtime_error("Not a valid Image Library File");
    Reader reader(bytes);
    reader.Take(4, "the magic");
    const int32_t count = reader.Int32("the image count");
    if (count != ImageCount) {
        throw std::runtime_error("Image library holds " + std::to_string(count) +
                                 " images instead of " + std::to_string(ImageCount));
    }
    reader.Take(4, "the header");

    ImageLibrary library;
    auto palette = reader.Take(1024, "the palette");
    for (size_t i = 0; i < 256; ++i) {
        // Each entry takes four bytes; the fourth is skipped.
        library.palette[i] = {palette[4 * i], palette[4 * i + 1], palette[4 * i + 2]};
    }
    library.images.reserve(ImageCount);
    for (int32_t i = 0; i < count; ++i) {
        library.images.push_back(ReadImage(reader));
        // Called once the image has been copied, so nothing already in `library` needs the bytes
        // reported here.
        if (read != nullptr) read(reader.Behind());
    }
    return library;
}

}  // namespace tinsel
