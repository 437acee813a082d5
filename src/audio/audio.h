// The audio's state and operations: samples, songs and the music loop, with
// the two switches a player turns.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/files/data_files.h"
#include "platform/platform.h"

namespace tinsel {

struct AudioState {
    uint8_t AudioAvailable = 1, SoundOn = 1, MusicOn = 1;
    std::array<WaveHandle, SampleCount> Samples{};
    int32_t WantedSong = 0, PlayingSong = 0;
};

// `dataFolder` holds the samples and songs (platform/files/data_files.h).
void PlaySample(const AudioState& audio, Mixer& mixer, Sample sample);
void PlayMidi(AudioState& audio, MusicPlayer& music, const std::filesystem::path& dataFolder,
              Song song);
// Starts the wanted song again once the last one has ended.
void LoopMidi(AudioState& audio, MusicPlayer& music, const std::filesystem::path& dataFolder);
void LoadSamples(AudioState& audio, Mixer& mixer, const std::filesystem::path& dataFolder);
void ReleaseSamples(AudioState& audio, Mixer& mixer);

}  // namespace tinsel
