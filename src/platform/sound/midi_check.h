// Checks that a song file is a standard MIDI file before the synthesiser is given it.
// Platform-free, like the wave check.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tinsel {

// True for an "MThd" header of at least six bytes naming one or more tracks, followed
// by chunks that lie within the bytes and hold that many "MTrk" tracks.
bool IsMidiFile(std::span<const uint8_t> bytes);

// The same for a file; a missing or unreadable one is no MIDI file.
bool IsMidiFile(const std::string& fileName);

}  // namespace tinsel
