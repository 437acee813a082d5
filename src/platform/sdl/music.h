// The real music player: FluidSynth renders standard MIDI files with a General MIDI
// soundfont into SDL2_mixer's music hook, so songs and effects share one output.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/audio.h"

#include <fluidsynth.h>

namespace tinsel {

class SdlMusic final : public MusicPlayer {
public:
    // Loads the soundfont once, `soundfont` if given, else Debian's General MIDI
    // ones, on a thread of its own: the first frame need not wait for it. Music
    // plays at `volumePercent`, 0..100 percent of its own level.
    explicit SdlMusic(const std::string& soundfont, int volumePercent = 100);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    void OpenSong(const std::string& fileName) override;
    void PlaySong() override;
    void StopSong() override;
    SongMode Mode() override;

    bool HasSoundfont() const;
    // Holds the song where it stands, or lets it go on from there.
    void SetPaused(bool paused);

private:
    static void Render(void* self, uint8_t* stream, int bytes);
    void RenderDoubled(int16_t* out, int frames);
    bool LoadSoundfont(const std::string& setting);
    // Waits for the loading thread: every use of the synth but the audio
    // thread's comes after this.
    void AwaitSoundfont() const;
    void DropPlayer();
    bool StartFreshPlayer();
    void ReportOnce(const std::string& fileName, const std::string& why);

    std::shared_ptr<AudioDevice> device_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    bool soundfontLoaded_ = false;  // read only after AwaitSoundfont
    mutable std::thread loader_;

    // The audio thread renders under this lock; the game thread builds and drops
    // players under it, so the thread never sees a half-made one.
    std::mutex lock_;
    fluid_player_t* player_ = nullptr;
    int silentFrames_ = 0;  // how long the synth's output has been silent, on the audio thread
    std::vector<int16_t> halfRate_;         // the synth's output, on the audio thread
    std::array<int16_t, 2> lastFrame_{};    // its last frame, where the next block starts
    bool paused_ = false;   // the synth makes no time pass: the song's clock is its samples

    std::string lastFile_;                 // the file last given to OpenSong
    std::vector<uint8_t> song_;            // its bytes, read once; empty if none is open
    bool started_ = false;                 // PlaySong since it was opened
    bool stopped_ = false;                 // StopSong since it was last started
    std::set<std::string> failed_;         // files reported as unplayable
};

}  // namespace tinsel
