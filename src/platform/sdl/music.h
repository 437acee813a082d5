// The real music player. A song plays from its render (an OGG file the build
// made beside it with the game's own synth set-up) when the render was made of
// that very file; any other song, or every song when the player chose a
// soundfont, is synthesised live by FluidSynth, which is then set up on first
// need. Both run as the audio device's music, so songs and effects share one output.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/sound/fluid/live_synth.h"
#include "platform/platform.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/rendered_song.h"

namespace tinsel {

class SdlMusic final : public MusicPlayer {
public:
    // `soundfont`: the player's own, empty for Debian's. Music plays at
    // `volumePercent`, 0..100 (platform/sound/volume.h).
    explicit SdlMusic(const std::string& soundfont, int volumePercent = 100);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    void OpenSong(const std::string& fileName) override;
    void PlaySong() override;
    void StopSong() override;
    SongMode Mode() override;

    // Whether the live synth has a soundfont, setting it up if it is not yet.
    bool HasSoundfont();
    // Whether the open song plays from its render.
    bool PlaysRender() const { return render_ != nullptr; }
    // The music's level from now on, 0..100 percent.
    void SetVolume(int percent);
    // Holds the song where it stands, or lets it go on from there.
    void SetPaused(bool paused);
    // Reads on into what the renders play from; the game's thread calls it each tick.
    void TopUp();
    // Whether the music may yet be heard: an open song not stopped, or a render
    // still fading out.
    bool Audible() const { return (!song_.empty() && !stopped_) || tail_ != nullptr; }

private:
    static void Render(void* self, float* out, int frames);
    void MixRenders(float* out, int frames);
    void MixTail(float* out, int frames, float gain);
    void OpenRender(const std::string& fileName);
    void PlayRender();
    void PlayLive();
    // Lets the playing render ring out under what comes next, faded if cut short.
    void RetireRender(bool fade);
    void DropPlayer();
    void ReportOnce(const std::string& fileName, const std::string& why);

    std::shared_ptr<AudioDevice> device_;
    const std::string soundfontSetting_;
    int volumePercent_;

    // The audio thread mixes under this lock; the game thread changes what
    // plays under it, so the thread never sees a half-made player or song.
    std::mutex lock_;
    LiveSynth live_;
    std::unique_ptr<RenderedSong> playing_;  // the open song's render as it plays
    std::unique_ptr<RenderedSong> tail_;     // the one before it, ringing out
    int tailFade_ = -1;  // frames left of the tail's fade, -1: none, 0: the tail is over
    bool paused_ = false;

    std::atomic<int64_t> renderPosition_{0};  // frames of playing_ heard so far
    std::string lastFile_;                    // the file last given to OpenSong
    std::vector<uint8_t> song_;               // its bytes, read once; empty if none is open
    RenderFile render_;                       // its render, if one matches it
    int64_t renderEnd_ = 0;                   // the render's frame of the song's last event
    bool started_ = false;                    // PlaySong since it was opened
    bool stopped_ = false;                    // StopSong since it was last started
    std::set<std::string> failed_;            // files reported as unplayable
};

}  // namespace tinsel
