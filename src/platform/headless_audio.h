// The mixer and music player of the headless platform: they check and record what
// the game asks for and make no sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tinsel {

class HeadlessMixer final : public Mixer {
public:
    // Checks the file as the real mixer does, so a bad sample fails the same way.
    WaveHandle OpenWave(const std::string& fileName) override;
    // Records the sample number, loaded or not.
    void PlayWave(WaveHandle wave, int sample) override;
    void FreeWave(WaveHandle wave) override;

    const std::vector<int>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<std::unique_ptr<Wave>> waves_;
    std::vector<int> played_;
};

class HeadlessMusic final : public MusicPlayer {
public:
    // Never reads the file: opening always succeeds and is recorded.
    void OpenSong(const std::string& fileName) override;
    void PlaySong() override;
    void StopSong() override;
    SongMode Mode() override { return mode_; }

    const std::vector<std::string>& Opened() const { return opened_; }
    void ClearOpened() { opened_.clear(); }

private:
    SongMode mode_ = SongMode::NotReady;
    std::vector<std::string> opened_;
};

}  // namespace tinsel
