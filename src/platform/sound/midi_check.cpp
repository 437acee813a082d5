/*
 * Accepts a song's bytes by walking their chunks, with big-endian lengths, until the promised
 * number of tracks has been found whole. The file overload reads through the wave check's bounded
 * reader and passes the bytes to the span overload. What a track holds is not looked at, nor is
 * anything after the last promised track.
 */
#include "platform/sound/midi_check.h"

#include <cstring>

#include "platform/sound/song_render.h"
#include "platform/sound/wave_check.h"

namespace tinsel {

namespace {

constexpr size_t ChunkHeader = 8;
constexpr size_t MinHeaderLength = 6;

uint32_t Be32(std::span<const uint8_t> b, size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 |
           uint32_t{b[at + 3]};
}

uint16_t Be16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}

}  // namespace

bool IsMidiFile(std::span<const uint8_t> bytes) {
    if (bytes.size() < ChunkHeader + MinHeaderLength) return false;
    if (std::memcmp(bytes.data(), "MThd", 4) != 0) return false;
    const size_t headerLength = Be32(bytes, 4);
    if (headerLength < MinHeaderLength || headerLength > bytes.size() - ChunkHeader) return false;
    const unsigned tracks = Be16(bytes, 10);
    if (Be16(bytes, 8) > 2 || tracks == 0) return false;

    // Foreign chunks between the tracks are allowed and skipped.
    unsigned found = 0;
    // Each length is checked against what is left before `at` moves, so `bytes.size() - at` cannot
    // wrap; a header length of 6 starts the walk at 14.
    for (size_t at = ChunkHeader + headerLength; found < tracks;) {
        if (bytes.size() - at < ChunkHeader) return false;
        const size_t length = Be32(bytes, at + 4);
        if (length > bytes.size() - at - ChunkHeader) return false;
        if (std::memcmp(bytes.data() + at, "MTrk", 4) == 0) ++found;
        at += ChunkHeader + length;
    }
    return true;
}

bool IsMidiFile(const std::string& fileName) {
    const auto bytes = ReadFileBytes(fileName, MaxSongBytes);
    return bytes && IsMidiFile(std::span<const uint8_t>(*bytes));
}

}  // namespace tinsel
