/*
 * Stands in for sound with plain records: waves are owned objects known by their address, and the
 * song's mode changes only when a method is called.
 */
#include "platform/headless_audio.h"

#include <algorithm>
#include <stdexcept>

#include "platform/sound/wave_check.h"

namespace tinsel {

WaveHandle HeadlessMixer::OpenWave(const std::string& fileName) {
    CheckWaveFile(fileName);
    // The handle points to the heap object, not into the vector, so it stays valid as the vector
    // grows or erases others.
    return waves_.emplace_back(std::make_unique<Wave>()).get();
}

void HeadlessMixer::PlayWave(WaveHandle, int sample) { played_.push_back(sample); }

void HeadlessMixer::FreeWave(WaveHandle wave) {
    const auto it = std::find_if(waves_.begin(), waves_.end(),
                                 [wave](const auto& owned) { return owned.get() == wave; });
    // A null handle, or one no longer in the list, throws before anything is erased.
    if (wave == nullptr || it == waves_.end())
        throw std::runtime_error("The given pointer was not valid");
    waves_.erase(it);
}

void HeadlessMusic::OpenSong(const std::string& fileName) {
    opened_.push_back(fileName);
    mode_ = SongMode::Open;
}

void HeadlessMusic::PlaySong() {
    // After the first OpenSong a song is always open here, since opening cannot fail.
    if (mode_ != SongMode::NotReady) mode_ = SongMode::Playing;
}

void HeadlessMusic::StopSong() {
    // Stopping before the first OpenSong leaves NotReady.
    if (mode_ != SongMode::NotReady) mode_ = SongMode::Stopped;
}

}  // namespace tinsel
