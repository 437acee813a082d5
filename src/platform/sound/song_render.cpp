/*
 * Folds a song's bytes into one 64-bit number, xor before multiply, and prints it zero-padded to a
 * fixed width.
 */
#include "platform/sound/song_render.h"

#include <cstdio>

namespace tinsel {

std::string SongHash(std::span<const uint8_t> songBytes) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const uint8_t byte : songBytes) hash = (hash ^ byte) * 0x100000001b3;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace tinsel
