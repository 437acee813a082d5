/*
 * Encodes one page as an 8-bit palette PNG through libpng, row by row. WriteFramePng owns the file
 * and a PngWriter, which holds libpng's two structures. A libpng error jumps back to the setjmp in
 * WriteFramePng, which turns it into an exception, so the caller sees one kind of failure.
 */
#include "frame_png.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace tinsel::sim {

namespace {

struct FileCloser {
    // The result of fclose is dropped, so write errors have to be caught by a flush before this
    // runs.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng's structures with their clean-up, whichever way the writing ends.
// Errors use libpng's own jump (it reports them on stderr): an exception
// must not unwind through its C frames.
class PngWriter {
public:
    PngWriter() : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)) {
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
        if (info_ == nullptr) throw std::runtime_error("PNG: out of memory");
    }
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    // A copy would free the same structures twice.
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

void WriteFramePng(const std::filesystem::path& file, const PagePixels& page,
                   const Palette& palette) {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) throw std::runtime_error("cannot write " + file.string());

    PngWriter writer;
    // Set before the first call that may jump. The file and the writer are built above it and get
    // destroyed by the throw; an object with a destructor must not be created below, as a jump
    // would skip it.
    if (setjmp(png_jmpbuf(writer.png()))) throw std::runtime_error("cannot write " + file.string());
    png_init_io(writer.png(), out.get());
    png_set_IHDR(writer.png(), writer.info(), ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // All 256 entries are written, so any byte value in the page has a colour.
    std::array<png_color, 256> colours{};
    for (size_t i = 0; i < colours.size(); ++i) {
        colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    }
    png_set_PLTE(writer.png(), writer.info(), colours.data(), static_cast<int>(colours.size()));
    png_write_info(writer.png(), writer.info());
    for (int y = 0; y < ScreenHeight; ++y) {
        png_write_row(writer.png(), page.data() + static_cast<size_t>(y) * ScreenWidth);
    }
    png_write_end(writer.png(), nullptr);
    // Data may still sit in the stdio buffer, and a full disk can show up as late as this.
    if (std::fflush(out.get()) != 0) throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path FrameFileName(int64_t tick) {
    char name[32];
    // Six digits is a minimum: tick 1234567 gets seven. The buffer holds any 64-bit value.
    std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(tick));
    return name;
}

}  // namespace tinsel::sim
