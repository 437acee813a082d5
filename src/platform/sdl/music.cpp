#include "platform/sdl/music.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "platform/files/data_files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/memory.h"
#include "platform/sound/midi_check.h"
#include "platform/sound/song_render.h"
#include "platform/sound/volume.h"
#include "platform/sound/wave_check.h"

namespace tinsel {

namespace {

// A render cut short (another song, or a stop) fades out as quickly as the
// synth's notes would let go.
constexpr int CutFadeFrames = AudioDevice::Rate / 4;

}  // namespace

SdlMusic::SdlMusic(const std::string& soundfont, int volumePercent)
    : device_(AudioDevice::Shared()), soundfontSetting_(soundfont), volumePercent_(volumePercent) {
    device_->SetMusic(Render, this);
}

SdlMusic::~SdlMusic() {
    device_->SetMusic(nullptr, nullptr);  // waits out a running callback
    DropPlayer();
}

bool SdlMusic::HasSoundfont() { return live_.Ready(soundfontSetting_, lock_); }

void SdlMusic::Render(void* self, float* out, int frames) {
    auto* music = static_cast<SdlMusic*>(self);
    // The device hands the music a silent stream, and adds the effects after it.
    const std::lock_guard guard(music->lock_);
    if (music->paused_) return;
    // The live synth writes first, so it need not add.
    music->live_.Mix(out, frames, VolumeGain(music->volumePercent_));
    music->MixRenders(out, frames);
}

void SdlMusic::SetVolume(int percent) {
    const std::lock_guard guard(lock_);
    volumePercent_ = percent;
}

void SdlMusic::MixRenders(float* out, int frames) {
    const float gain = VolumeGain(volumePercent_);
    if (tail_ && tailFade_ != 0) MixTail(out, frames, gain);
    if (playing_) {
        playing_->MixInto(out, frames, gain);
        renderPosition_.store(playing_->Position(), std::memory_order_release);
    }
}

void SdlMusic::MixTail(float* out, int frames, float gain) {
    if (tailFade_ < 0) {
        tail_->MixInto(out, frames, gain);
    } else {
        // Short steps, so the fade's gain hardly jumps between them.
        constexpr int Step = 64;
        for (int done = 0; done < frames && tailFade_ > 0;) {
            const int n = std::min({Step, frames - done, tailFade_});
            const float fade = static_cast<float>(tailFade_) / CutFadeFrames;
            const int got = tail_->MixInto(out + 2 * done, n, gain * fade);
            done += got;
            tailFade_ -= got;
            if (got < n) break;
        }
    }
    // Over: the game's thread lets it go.
    if (tail_->Ended()) tailFade_ = 0;
}

void SdlMusic::TopUp() {
    if (tail_) {
        std::unique_ptr<RenderedSong> over;
        {
            const std::lock_guard guard(lock_);
            if (tailFade_ == 0) over = std::move(tail_);
        }
        if (tail_) {
            tail_->TopUp();
        } else {
            over.reset();
            ReturnFreeHeap();
        }
    }
    if (playing_) playing_->TopUp();
}

void SdlMusic::SetPaused(bool paused) {
    const std::lock_guard guard(lock_);
    paused_ = paused;
}

void SdlMusic::DropPlayer() {
    const std::lock_guard guard(lock_);
    live_.Close();
}

void SdlMusic::RetireRender(bool fade) {
    const std::lock_guard guard(lock_);
    if (playing_ == nullptr) return;
    tail_ = std::move(playing_);
    tailFade_ = fade ? CutFadeFrames : -1;
}

// Chosen: a song that cannot play is said once, not at each retry of the loop.
void SdlMusic::ReportOnce(const std::string& fileName, const std::string& why) {
    if (failed_.insert(fileName).second) Warn("song ", fileName, " ", why, "; it stays silent");
}

void SdlMusic::OpenSong(const std::string& fileName) {
    DropPlayer();
    RetireRender(true);
    song_.clear();
    render_.reset();
    started_ = stopped_ = false;
    lastFile_ = fileName;
    bool tooLarge = false;
    auto bytes = ReadFileBytes(fileName, MaxSongBytes, &tooLarge);
    if (tooLarge) return ReportOnce(fileName, "is too large");
    if (!bytes) return ReportOnce(fileName, "cannot be read");
    if (!IsMidiFile(std::span<const uint8_t>(*bytes)))
        return ReportOnce(fileName, "is not a standard MIDI file");
    song_ = std::move(*bytes);
    // The renders are of Debian's soundfont: a player's own one is heard live.
    if (soundfontSetting_.empty()) OpenRender(fileName);
}

// Keeps the render beside the song if it was made of these very bytes.
void SdlMusic::OpenRender(const std::string& fileName) {
    RenderFile file = OpenRenderFile(SongRenderPath(fileName), MaxRenderBytes);
    if (!file) return;
    const auto facts = ReadRenderFacts(file.get());
    if (!facts || facts->songHash != SongHash(song_)) return;
    if (facts->songEnd <= 0 || facts->songEnd > facts->frames) return;
    render_ = std::move(file);
    renderEnd_ = facts->songEnd;
}

void SdlMusic::PlaySong() {
    if (song_.empty()) {
        // The music loop asks every tick: a file known to fail is not read again.
        if (lastFile_.empty() || failed_.contains(lastFile_)) return;
        OpenSong(lastFile_);
        if (song_.empty()) return;
    }
    started_ = true;
    stopped_ = false;
    device_->Resume();
    if (render_) return PlayRender();
    PlayLive();
}

// A restart leaves the last play's reverb tail sounding under the new start,
// as the live synth's ringing notes would.
void SdlMusic::PlayRender() {
    auto fresh = RenderedSong::Open(render_);
    RetireRender(false);
    const std::lock_guard guard(lock_);
    playing_ = std::move(fresh);
    renderPosition_.store(0, std::memory_order_release);
}

void SdlMusic::PlayLive() {
    if (!HasSoundfont()) return;
    bool started = false;
    {
        const std::lock_guard guard(lock_);
        started = live_.Start(song_);
    }
    if (!started) {
        ReportOnce(lastFile_, "cannot be played");
        DropPlayer();
        song_.clear();
    }
}

void SdlMusic::StopSong() {
    if (song_.empty()) return;
    stopped_ = true;
    RetireRender(true);
    const std::lock_guard guard(lock_);
    live_.Stop();
}

SongMode SdlMusic::Mode() {
    if (song_.empty()) return SongMode::NotReady;
    if (!started_) return SongMode::Open;
    if (stopped_) return SongMode::Stopped;
    if (render_) {
        const bool beforeEnd = renderPosition_.load(std::memory_order_acquire) < renderEnd_;
        return beforeEnd ? SongMode::Playing : SongMode::Stopped;
    }
    // Without a soundfont an open song "plays" silently, so the loop never retries.
    if (!HasSoundfont()) return SongMode::Playing;
    const std::lock_guard guard(lock_);
    return live_.Playing() ? SongMode::Playing : SongMode::Stopped;
}

}  // namespace tinsel
