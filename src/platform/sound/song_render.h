// The renders of the songs: each MIDI song file may have beside it an OGG
// Vorbis file of itself made by the build, which the music player plays
// instead of synthesising the song live. Platform-free, shared by the player
// and the renderer, so both check matches in one way.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tinsel {

// Output rate of the songs, live and rendered.
constexpr int SynthRate = 44100;

// The content hash of a song file that its render carries (64-bit FNV-1a, as
// 16 hex digits): a render is played only for the very file it was made of.
std::string SongHash(std::span<const uint8_t> songBytes);

// The render's Vorbis comments: the hash of its song, and the frame (at the
// render's rate) of the song's last event, where "playing" ends; the audio
// after it is the reverb tail, heard under a restart.
constexpr const char* SongHashTag = "TINSEL_SONG_HASH";
constexpr const char* SongEndTag = "TINSEL_SONG_END";

// Song files are small; a bigger one is refused before it is read.
constexpr size_t MaxSongBytes = size_t{4} << 20;
constexpr size_t MaxRenderBytes = size_t{64} << 20;

}  // namespace tinsel
