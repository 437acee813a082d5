#include "platform/sdl/music.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/diagnostics.h"
#include "platform/midi_check.h"
#include "platform/wave_check.h"

namespace tinsel {

namespace {

constexpr std::array<const char*, 2> DebianSoundfonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// The synth dithers its output: a peak this small is silence.
constexpr int InaudiblePeak = 2;
// With no song running, notes and reverb only fade: once the output has been
// silent this long, nothing more can be heard of them and the synth is skipped,
// though long releases keep voices alive for seconds more.
constexpr int SilentFramesBeforeSkip = AudioDevice::Rate / 4;
constexpr double SynthGain = 0.2;
// The synth runs at half the output's rate: the soundfont's samples hold
// little above 11 kHz, and half the rate is half the cost of the music.
constexpr int SynthRate = AudioDevice::Rate / 2;

// Music sits well under the effects, and the synth stays cheap: few voices and
// modest reverb and chorus.
void Configure(fluid_settings_t* s, int volumePercent) {
    fluid_settings_setnum(s, "synth.sample-rate", SynthRate);
    fluid_settings_setnum(s, "synth.gain", SynthGain * volumePercent / 100);
    fluid_settings_setint(s, "synth.polyphony", 64);
    fluid_settings_setint(s, "synth.cpu-cores", 1);
    fluid_settings_setint(s, "synth.lock-memory", 0);
    fluid_settings_setint(s, "synth.reverb.active", 1);
    fluid_settings_setnum(s, "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(s, "synth.reverb.level", 0.35);
    fluid_settings_setint(s, "synth.chorus.active", 1);
    fluid_settings_setnum(s, "synth.chorus.level", 0.6);
    // A restarted song must not cut off the tail of its own last notes.
    fluid_settings_setint(s, "player.reset-synth", 0);
}

void Quiet(int, const char*, void*) {}

int Peak(const uint8_t* stream, int samples) {
    int peak = 0;
    for (int i = 0; i < samples; ++i) {
        int16_t sample;
        std::memcpy(&sample, stream + 2 * i, sizeof sample);
        peak = std::max(peak, std::abs(int{sample}));
    }
    return peak;
}

// FluidSynth loads a soundfont's samples in an OpenMP parallel region: with a
// thread for every core, each thread then spins for a while after the load
// (a third of a second of CPU on 15 cores). One thread loads TimGM6mb faster
// still, and starts no others. Only FluidSynth uses OpenMP here, if it was
// built with it at all.
void LoadOnOneThread() {
    using SetThreads = void (*)(int);
    if (const auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        set(1);
}

}  // namespace

SdlMusic::SdlMusic(const std::string& soundfont, int volumePercent)
    : device_(AudioDevice::Shared()) {
    // We report failures ourselves, once; the library's own messages would repeat them.
    fluid_set_log_function(FLUID_ERR, Quiet, nullptr);
    fluid_set_log_function(FLUID_WARN, Quiet, nullptr);
    settings_ = new_fluid_settings();
    Configure(settings_, volumePercent);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) return;
    // Linear interpolation costs a sixth less than the default and is not heard
    // through a small General MIDI soundfont.
    fluid_synth_set_interp_method(synth_, -1, FLUID_INTERP_LINEAR);
    // The game's thread leaves the synth alone until AwaitSoundfont: the load
    // holds the synth's lock throughout.
    loader_ = std::thread([this, soundfont] {
        LoadOnOneThread();
        soundfontLoaded_ = LoadSoundfont(soundfont);
        if (soundfontLoaded_) Mix_HookMusic(Render, this);
    });
}

SdlMusic::~SdlMusic() {
    AwaitSoundfont();
    if (soundfontLoaded_) Mix_HookMusic(nullptr, nullptr);  // waits out a running callback
    DropPlayer();
    if (synth_) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void SdlMusic::AwaitSoundfont() const {
    if (loader_.joinable()) loader_.join();
}

bool SdlMusic::HasSoundfont() const {
    AwaitSoundfont();
    return soundfontLoaded_;
}

bool SdlMusic::LoadSoundfont(const std::string& setting) {
    std::vector<std::string> tried;
    if (!setting.empty()) tried.push_back(setting);
    tried.insert(tried.end(), DebianSoundfonts.begin(), DebianSoundfonts.end());
    for (const std::string& path : tried) {
        if (!fluid_is_soundfont(path.c_str()) ||
            fluid_synth_sfload(synth_, path.c_str(), 1) == FLUID_FAILED)
            continue;
        if (!setting.empty() && path != setting)
            Warn("soundfont ", setting, " cannot be loaded; using ", path);
        return true;
    }
    std::string list;
    for (const std::string& path : tried) list += (list.empty() ? "" : ", ") + path;
    Warn("no General MIDI soundfont could be loaded (tried ", list, "); music stays silent");
    return false;
}

void SdlMusic::Render(void* self, uint8_t* stream, int bytes) {
    auto* music = static_cast<SdlMusic*>(self);
    const int frames = bytes / 4;
    const std::lock_guard guard(music->lock_);
    if (music->paused_) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    const bool running = music->player_ &&
                         fluid_player_get_status(music->player_) == FLUID_PLAYER_PLAYING;
    if (!running && music->silentFrames_ >= SilentFramesBeforeSkip) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    music->RenderDoubled(reinterpret_cast<int16_t*>(stream), frames);
    const bool silent = !running && Peak(stream, frames * 2) <= InaudiblePeak;
    music->silentFrames_ = silent ? music->silentFrames_ + frames : 0;
}

// Renders frames / 2 synth frames and doubles them, each new frame preceded by
// the mean of it and the one before.
void SdlMusic::RenderDoubled(int16_t* out, int frames) {
    const int synthFrames = (frames + 1) / 2;
    halfRate_.resize(static_cast<size_t>(2 * synthFrames));
    fluid_synth_write_s16(synth_, synthFrames, halfRate_.data(), 0, 2, halfRate_.data(), 1, 2);
    for (int i = 0; i < frames; ++i) {
        for (int channel = 0; channel < 2; ++channel) {
            const int16_t next = halfRate_[static_cast<size_t>(2 * (i / 2) + channel)];
            int16_t& last = lastFrame_[static_cast<size_t>(channel)];
            if (i % 2 == 0) {
                out[2 * i + channel] = static_cast<int16_t>((last + next) / 2);
            } else {
                out[2 * i + channel] = next;
                last = next;
            }
        }
    }
}

void SdlMusic::SetPaused(bool paused) {
    const std::lock_guard guard(lock_);
    paused_ = paused;
}

void SdlMusic::DropPlayer() {
    const std::lock_guard guard(lock_);
    if (player_ == nullptr) return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    // Let the notes of the closed song ring out, and forget its instruments.
    fluid_synth_all_notes_off(synth_, -1);
    fluid_synth_program_reset(synth_);
}

void SdlMusic::ReportOnce(const std::string& fileName, const std::string& why) {
    if (failed_.insert(fileName).second)
        Warn("song ", fileName, " ", why, "; it stays silent");
}

void SdlMusic::OpenSong(const std::string& fileName) {
    DropPlayer();
    song_.clear();
    started_ = stopped_ = false;
    lastFile_ = fileName;
    auto bytes = ReadFileBytes(fileName);
    if (!bytes) return ReportOnce(fileName, "cannot be read");
    if (!IsMidiFile(std::span<const uint8_t>(*bytes)))
        return ReportOnce(fileName, "is not a standard MIDI file");
    song_ = std::move(*bytes);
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
    if (!HasSoundfont()) return;
    if (!StartFreshPlayer()) {
        ReportOnce(lastFile_, "cannot be played");
        DropPlayer();
        song_.clear();
    }
}

bool SdlMusic::StartFreshPlayer() {
    // A fresh player each time: the old one's ringing notes carry on in the synth.
    const std::lock_guard guard(lock_);
    if (player_) delete_fluid_player(player_);
    player_ = new_fluid_player(synth_);
    return player_ && fluid_player_add_mem(player_, song_.data(), song_.size()) == FLUID_OK &&
           fluid_player_play(player_) == FLUID_OK;
}

void SdlMusic::StopSong() {
    if (song_.empty()) return;
    stopped_ = true;
    const std::lock_guard guard(lock_);
    if (player_ == nullptr) return;
    fluid_player_stop(player_);
    fluid_synth_all_notes_off(synth_, -1);
}

SongMode SdlMusic::Mode() {
    if (song_.empty()) return SongMode::NotReady;
    if (!started_) return SongMode::Open;
    if (stopped_) return SongMode::Stopped;
    // Without a soundfont an open song "plays" silently, so the loop never retries.
    if (!HasSoundfont()) return SongMode::Playing;
    // The player stays "playing" while the last notes ring out; the song itself is
    // over once its clock reaches the last event. Until the file is loaded the
    // total is still 0.
    const std::lock_guard guard(lock_);
    const bool running = player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
    const int total = running ? fluid_player_get_total_ticks(player_) : 0;
    const bool beforeEnd = total == 0 || fluid_player_get_current_tick(player_) < total;
    return running && beforeEnd ? SongMode::Playing : SongMode::Stopped;
}

}  // namespace tinsel
