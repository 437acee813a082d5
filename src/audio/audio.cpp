/*
 * Plays samples and songs as far as the player's two switches allow. PlayMidi starts a song at
 * once, and LoopMidi, called from the ticks, plays it again when it has ended or opens the wanted
 * one if the two song numbers differ.
 */
#include "audio/audio.h"

#include <exception>

#include "platform/base/diagnostics.h"

namespace tinsel {

void PlaySample(const AudioState& audio, Mixer& mixer, Sample sample) {
    const auto k = static_cast<int32_t>(sample);
    if (audio.SoundOn == 1) mixer.PlayWave(audio.Samples[k], k);
}

void PlayMidi(AudioState& audio, MusicPlayer& music, const std::filesystem::path& dataFolder,
              Song song) {
    if (audio.MusicOn == 1) {
        music.OpenSong((dataFolder / SongFile(song)).string());
        // Set after OpenSong, so an exception from there leaves both song numbers as they were.
        audio.PlayingSong = static_cast<int32_t>(song);
        music.PlaySong();
    }
    // Kept with the music off too: once the switch is on, LoopMidi opens this song if the numbers
    // differ.
    audio.WantedSong = static_cast<int32_t>(song);
}

void LoopMidi(AudioState& audio, MusicPlayer& music, const std::filesystem::path& dataFolder) {
    if (audio.MusicOn != 1) return;
    if (music.Mode() == SongMode::Playing) return;
    if (audio.WantedSong == audio.PlayingSong) {
        music.PlaySong();
    } else {
        PlayMidi(audio, music, dataFolder, Song{audio.WantedSong});
    }
}

// A sample that fails to load is reported and left silent; the game goes on
// with the others.
void LoadSamples(AudioState& audio, Mixer& mixer, const std::filesystem::path& dataFolder) {
    for (int32_t k = 0; k < SampleCount; ++k) {
        try {
            audio.Samples[k] = mixer.OpenWave((dataFolder / SampleFile(Sample{k})).string());
        } catch (const std::exception& error) {
            Warn(error.what(), "; playing on without it");
        }
    }
}

void ReleaseSamples(AudioState& audio, Mixer& mixer) {
    for (WaveHandle& sample : audio.Samples) {
        if (sample != nullptr) mixer.FreeWave(sample);
        // A cleared handle makes a second release free nothing.
        sample = nullptr;
    }
}

}  // namespace tinsel
