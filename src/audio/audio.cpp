// Samples and songs: PlaySample, PlayMidi, the music loop, loading the samples.
#include <cstdio>
#include <exception>
#include <string>

#include "app/game.h"
#include "platform/diagnostics.h"

namespace tinsel {

namespace {

std::string NumberedFile(int32_t number) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.t98", static_cast<int>(number));
    return name;
}

constexpr int32_t FirstSongFile = 6;

}  // namespace

void Game::PlaySample(int32_t sample) {
    if (SoundOn == 1) platform_.mixer().PlayWave(Samples[sample], sample);
}

void Game::PlayMidi(int32_t song) {
    if (MusicOn == 1) {
        platform_.music().OpenSong(DataFile(NumberedFile(FirstSongFile + song)).string());
        PlayingSong = song;
        platform_.music().PlaySong();
    }
    WantedSong = song;
}

void Game::LoopMidi() {
    if (MusicOn != 1) return;
    if (platform_.music().Mode() == SongMode::Playing) return;
    if (WantedSong == PlayingSong) {
        platform_.music().PlaySong();
    } else {
        PlayMidi(WantedSong);
    }
}

void Game::StopMusic() { platform_.music().StopSong(); }

// A sample that fails to load is reported and left silent; the game goes on
// with the others.
void Game::LoadSamples() {
    for (int32_t k = 0; k < SampleCount; ++k) {
        try {
            Samples[k] = platform_.mixer().OpenWave(DataFile(NumberedFile(k)).string());
        } catch (const std::exception& error) {
            Warn(error.what(), "; playing on without it");
        }
    }
}

void Game::ReleaseSamples() {
    for (WaveHandle& sample : Samples) {
        if (sample != nullptr) platform_.mixer().FreeWave(sample);
        sample = nullptr;
    }
}

}  // namespace tinsel
