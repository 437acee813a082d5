/*
 * Builds the image library in memory as one run of bytes, then puts it on disk in a separate step.
 * EncodeLibrary appends header, palette and image records in file order through the two Put
 * helpers, so a name they reject throws before WriteFile gets any bytes.
 */
#include "library_writer.h"

#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

void PutInt32(std::vector<uint8_t>& out, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    // Least significant byte first, whatever the host's order: 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutName(std::vector<uint8_t>& out, const std::string& name) {
    if (name.size() > 11) throw std::runtime_error("image name too long: " + name);
    out.push_back(static_cast<uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    // Zeros fill the field, so length byte and name take 12 bytes for any accepted name.
    out.insert(out.end(), 11 - name.size(), 0);
}

}  // namespace

std::vector<uint8_t> EncodeLibrary(const Palette& palette,
                                   const std::vector<IndexedImage>& images) {
    std::vector<uint8_t> out = {'I', 'L', '1', '0'};
    PutInt32(out, static_cast<int32_t>(images.size()));
    PutInt32(out, 0);
    for (uint32_t rgb : palette) {
        out.push_back(static_cast<uint8_t>(rgb >> 16));
        out.push_back(static_cast<uint8_t>(rgb >> 8));
        out.push_back(static_cast<uint8_t>(rgb));
        out.push_back(1);
    }
    for (const IndexedImage& image : images) {
        PutInt32(out, image.width);
        PutInt32(out, image.height);
        PutName(out, image.name);
        for (int y = 0; y < image.height; ++y) {
            const auto row = image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width;
            out.insert(out.end(), row, row + image.width);
            // Rows end on a multiple of 4 bytes: width 5 has stride 8, so 3 zeros follow.
            out.insert(out.end(), Stride(image.width) - image.width, 0);
        }
    }
    return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, since writing to a failed stream does nothing.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
