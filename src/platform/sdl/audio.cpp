#include "platform/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "platform/diagnostics.h"
#include "platform/sdl/mixer_library.h"
#include "platform/wave_check.h"

namespace tinsel {

namespace {

// The effects at their own level, well over the songs; the limiter keeps many
// at once under full scale.
constexpr int ChannelVolume = MIX_MAX_VOLUME;
constexpr int BytesPerFrame = 2 * sizeof(float);

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { LoadMixerLibrary().Mix_FreeChunk(chunk); }
};

struct SdlWave final : Wave {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
};

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WriteWaits(std::FILE* log, const AudioDevice::MixWaits& waits) {
    constexpr uint64_t BufferMicroseconds =
        uint64_t{1'000'000} * AudioDevice::ChunkFrames / AudioDevice::Rate;
    const uint64_t mean = waits.starts ? waits.totalMicroseconds / waits.starts : 0;
    std::fprintf(log,
                 "mixed %" PRIu64 " starts: wait mean %" PRIu64 " us, longest %" PRIu64
                 " us; buffer %" PRIu64 " us\n",
                 waits.starts, mean, waits.longestMicroseconds, BufferMicroseconds);
}

void UseDummyDriver() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_AudioInit("dummy");
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Shared() {
    static std::weak_ptr<AudioDevice> current;
    auto device = current.lock();
    if (!device) current = device = std::shared_ptr<AudioDevice>(new AudioDevice);
    return device;
}

AudioDevice::AudioDevice() : mix_(LoadMixerLibrary()), limiter_(Rate) {
    if (!Open()) {
        Warn("no audio output (", SDL_GetError(), "); playing silently");
        UseDummyDriver();
        if (!Open())
            throw std::runtime_error(std::string("Initialization failed (") + Mix_GetError() + ")");
    }
    mix_.Mix_AllocateChannels(Channels);
    mix_.Mix_Volume(-1, ChannelVolume);
    mix_.Mix_SetPostMix(FinishMix, this);
}

bool AudioDevice::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        ownsSubsystem_ = true;
    }
    // No changes allowed: SDL converts to whatever the device really runs at, so
    // the samples converted at load time always match the stream. Floats, so that
    // the channels add up without clipping and the limiter sees the true sum.
    return mix_.Mix_OpenAudioDevice(Rate, AUDIO_F32SYS, 2, ChunkFrames, nullptr, 0) == 0;
}

AudioDevice::~AudioDevice() {
    mix_.Mix_SetPostMix(nullptr, nullptr);
    mix_.Mix_CloseAudio();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::FinishMix(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // The device's format is float; SDL hands its samples over as bytes.
    // cppcheck-suppress invalidPointerCast
    device->limiter_.Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    device->framesMixed_.fetch_add(bytes / BytesPerFrame, std::memory_order_release);
    const int64_t since = device->startWaiting_.exchange(0, std::memory_order_acq_rel);
    if (since == 0) return;
    const int64_t waitedNanoseconds = std::max<int64_t>(SteadyNanoseconds() - since, 0);
    const auto waited = static_cast<uint64_t>(waitedNanoseconds) / 1000;
    device->waitStarts_.fetch_add(1, std::memory_order_relaxed);
    device->waitTotal_.fetch_add(waited, std::memory_order_relaxed);
    if (waited > device->waitLongest_.load(std::memory_order_relaxed))
        device->waitLongest_.store(waited, std::memory_order_relaxed);
}

void AudioDevice::NoteStart() {
    int64_t none = 0;
    startWaiting_.compare_exchange_strong(none, SteadyNanoseconds(), std::memory_order_acq_rel);
}

AudioDevice::MixWaits AudioDevice::Waits() const {
    constexpr auto Relaxed = std::memory_order_relaxed;
    return {waitStarts_.load(Relaxed), waitTotal_.load(Relaxed), waitLongest_.load(Relaxed)};
}

SdlMixer::SdlMixer() : device_(AudioDevice::Shared()) {
    if (const char* path = std::getenv("TINSEL_AUDIO_LOG")) playLog_.reset(std::fopen(path, "w"));
}

SdlMixer::~SdlMixer() {
    device_->Library().Mix_HaltChannel(-1);
    waves_.clear();
    if (playLog_) WriteWaits(playLog_.get(), device_->Waits());
}

WaveHandle SdlMixer::OpenWave(const std::string& fileName) {
    const std::vector<uint8_t> bytes = LoadWaveFile(fileName);
    static_assert(MaxWaveBytes <= INT_MAX);
    auto wave = std::make_unique<SdlWave>();
    wave->chunk.reset(device_->Library().Mix_LoadWAV_RW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!wave->chunk) throw std::runtime_error(fileName + " cannot be decoded: " + Mix_GetError());
    return waves_.emplace_back(std::move(wave)).get();
}

void SdlMixer::SetVolume(int percent) {
    device_->Library().Mix_Volume(-1, ChannelVolume * percent / 100);
}

int SdlMixer::LeastRecentlyUsedChannel() const {
    return static_cast<int>(std::min_element(startStamps_.begin(), startStamps_.end()) -
                            startStamps_.begin());
}

void SdlMixer::PlayWave(WaveHandle wave, int sample) {
    // Read before the start: the wave is then heard within one buffer of this frame.
    const uint64_t frame = device_->FramesMixed();
    lastChannel_ = -1;
    if (wave != nullptr) {
        lastChannel_ = LeastRecentlyUsedChannel();
        startStamps_[lastChannel_] = ++starts_;
        const MixerLibrary& mix = device_->Library();
        mix.Mix_HaltChannel(lastChannel_);
        mix.Mix_PlayChannel(lastChannel_, static_cast<SdlWave*>(wave)->chunk.get(), 0);
        // After the start: a callback between the two counts one buffer too many,
        // never one too few.
        if (playLog_) device_->NoteStart();
    }
    if (playLog_) {
        std::fprintf(playLog_.get(), "sample %d channel %d frame %llu\n", sample, lastChannel_,
                     static_cast<unsigned long long>(frame));
        std::fflush(playLog_.get());
    }
}

void SdlMixer::FreeWave(WaveHandle wave) {
    const auto it = std::find_if(waves_.begin(), waves_.end(),
                                 [wave](const auto& owned) { return owned.get() == wave; });
    if (wave == nullptr || it == waves_.end())
        throw std::runtime_error("The given pointer was not valid");
    waves_.erase(it);  // freeing the chunk halts any channel still playing it
}

}  // namespace tinsel
