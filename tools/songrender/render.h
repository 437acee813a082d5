// Renders a song file with the game's own synth set-up, as the live player
// would play it, and levels it to the music's loudness.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace songrender {

// Integrated loudness every song is brought to, in LUFS.
constexpr double TargetLoudness = -20.0;
// The most of reverb and release kept after the last event; the render stops
// sooner once it has fallen silent.
constexpr double MaxTailSeconds = 3.0;

struct Rendered {
    std::vector<float> frames;  // interleaved stereo at the synth's rate
    int64_t endFrame = 0;       // where the song's last event falls
    double gain = 1;            // applied to reach the target loudness
};

// Renders the MIDI bytes to their last event and the tail after it, levelled
// to TargetLoudness (measured up to the last event, the part that loops).
// Throws std::runtime_error when the synth, the soundfont or the song fails.
Rendered RenderSong(const std::vector<uint8_t>& song);

// Writes the render as OGG Vorbis with the song's hash and end in its comments.
void WriteRender(const std::string& path, const Rendered& render, const std::string& songHash);

}  // namespace songrender
