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
// The render's Vorbis comment that names the soundfont it was played with.
constexpr const char* SoundfontTag = "TINSEL_SOUNDFONT";

struct Rendered {
    std::vector<float> frames;  // interleaved stereo at the synth's rate
    int64_t endFrame = 0;       // where the song's last event falls
    double gain = 1;            // applied to reach the target loudness
    std::string soundfont;      // the file name of the soundfont it was played with
};

// The soundfont the build renders with, and only with: an MIT-licensed one,
// so that the renders are MIT like the rest of the game.
const std::string& RenderSoundfont();

// Renders the MIDI bytes to their last event and the tail after it, levelled
// to TargetLoudness (measured up to the last event, the part that loops),
// with `soundfont` and no other. Throws std::runtime_error when the synth,
// the soundfont or the song fails.
Rendered RenderSong(const std::vector<uint8_t>& song,
                    const std::string& soundfont = RenderSoundfont());

// Writes the render as OGG Vorbis with the song's hash and end and the
// soundfont's file name in its comments.
void WriteRender(const std::string& path, const Rendered& render, const std::string& songHash);

}  // namespace songrender
