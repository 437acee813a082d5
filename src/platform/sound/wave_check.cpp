/*
 * Walks the chunks of a RIFF WAVE, little-endian, and puts the first thing wrong into `why`.
 * LoadWaveFile joins the steps for a file: ReadFileBytes reads within a limit, IsPcmWave walks the
 * chunks and hands a format chunk to IsPcmFormat, and a failure becomes an exception. The length
 * in the RIFF header itself is not compared with the file; the bytes present set the bounds.
 */
#include "platform/sound/wave_check.h"

#include <cstring>
#include <stdexcept>

#include "platform/files/data_files.h"
#include "platform/files/read_file.h"

namespace tinsel {

namespace {

constexpr uint16_t PcmFormatTag = 1;
constexpr size_t ChunkHeader = 8;
constexpr size_t PcmFormatSize = 16;

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
           uint32_t{b[at + 3]} << 24;
}

uint16_t Le16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool IsTag(std::span<const uint8_t> b, size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Puts '?' for bytes outside printable ASCII, so a damaged tag cannot bring control characters
// into the error message.
std::string TagText(std::span<const uint8_t> b, size_t at) {
    std::string tag;
    for (size_t i = 0; i < 4; ++i)
        tag += (b[at + i] >= 32 && b[at + i] < 127) ? char(b[at + i]) : '?';
    return tag;
}

bool IsPcmFormat(std::span<const uint8_t> body, std::string& why) {
    // The comma sets `why` first and then yields false as the result. This size test also covers
    // the reads below, which go up to offset 15.
    if (body.size() < PcmFormatSize) return why = "format chunk too short", false;
    const uint16_t tag = Le16(body, 0);
    if (tag != PcmFormatTag)
        return why = "format tag " + std::to_string(tag) + " is not PCM", false;
    const uint16_t channels = Le16(body, 2), bits = Le16(body, 14);
    if (channels == 0 || Le32(body, 4) == 0 || Le16(body, 12) == 0)
        return why = "format chunk has no channels, rate or block size", false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return why = std::to_string(bits) + " bits per sample", false;
    return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName, size_t maxBytes,
                                                  bool* tooLarge) {
    const FileContents file = ReadBoundedFile(PathOfText(fileName), maxBytes);
    if (tooLarge) *tooLarge = file.status == FileContents::Status::TooLarge;
    if (file.status != FileContents::Status::Read) return std::nullopt;
    return std::vector<uint8_t>(file.bytes.begin(), file.bytes.end());
}

bool IsPcmWave(std::span<const uint8_t> bytes, std::string& why) {
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF")) return why = "not a RIFF file", false;
    if (!IsTag(bytes, 8, "WAVE")) return why = "not a WAVE file", false;
    bool haveFormat = false, haveData = false;
    // Each step moves on by at least a chunk header, so the walk always ends.
    for (size_t at = 12; at + ChunkHeader <= bytes.size();) {
        const size_t size = Le32(bytes, at + 4);
        const size_t body = at + ChunkHeader;
        // The loop's condition keeps `body` within the bytes, so the subtraction cannot wrap.
        if (size > bytes.size() - body)
            return why = "chunk '" + TagText(bytes, at) + "' runs past the end of the file", false;
        if (IsTag(bytes, at, "fmt ")) {
            if (!IsPcmFormat(bytes.subspan(body, size), why)) return false;
            haveFormat = true;
        } else if (IsTag(bytes, at, "data")) {
            if (size == 0) return why = "empty data chunk", false;
            haveData = true;
        }
        // A chunk of 5 bytes at 12 has its body at 20 and the next chunk at 26, not 25. A missing
        // last pad byte takes `at` just past the end, which stops the loop.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!haveFormat) return why = "no format chunk", false;
    if (!haveData) return why = "no data chunk", false;
    return true;
}

std::vector<uint8_t> LoadWaveFile(const std::string& fileName) {
    bool tooLarge = false;
    auto bytes = ReadFileBytes(fileName, MaxWaveBytes, &tooLarge);
    // Tested before `bytes`, which is empty in this case too and would give the wrong message.
    if (tooLarge) throw std::runtime_error(fileName + " is too large");
    if (!bytes) throw std::runtime_error("Failed to open wave file " + fileName);
    std::string why;
    if (!IsPcmWave(*bytes, why))
        throw std::runtime_error(fileName + " is not a PCM wave file: " + why);
    // `*bytes` is not a plain local variable, so without the move the return would copy the whole
    // file.
    return std::move(*bytes);
}

void CheckWaveFile(const std::string& fileName) { LoadWaveFile(fileName); }

}  // namespace tinsel
