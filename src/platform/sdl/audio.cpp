/*
 * Plays sound through one shared SDL device, whose callback adds music and effects into a float
 * stream, limits the sum and counts the frames. Waves are converted to the device's format when
 * loaded, so the callback only has to add samples. The callback runs on SDL's audio thread:
 * sources, channels and gain are changed under a Hold, which keeps it out, while the counters are
 * atomic.
 */
#include "platform/sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/base/diagnostics.h"
#include "platform/sound/volume.h"
#include "platform/sound/wave_check.h"

namespace tinsel {

namespace {

constexpr int BytesPerFrame = 2 * sizeof(float);

// A playing channel views `samples` directly, so they must not change or go while one does.
struct SdlWave final : Wave {
    std::filesystem::path fileName;
    std::vector<float> samples;  // interleaved stereo, as the device plays them
    bool started = false;
    uint64_t lastStart = 0;  // the output frame of its last start
};

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WriteWaits(std::FILE* log, const AudioDevice::MixWaits& waits) {
    constexpr uint64_t BufferMicroseconds =
        uint64_t{1'000'000} * AudioDevice::ChunkFrames / AudioDevice::Rate;
    // No starts gives a mean of 0 rather than a division by zero.
    const uint64_t mean = waits.starts ? waits.totalMicroseconds / waits.starts : 0;
    std::fprintf(log,
                 "mixed %" PRIu64 " starts: wait mean %" PRIu64 " us, longest %" PRIu64
                 " us; buffer %" PRIu64 " us\n",
                 waits.starts, mean, waits.longestMicroseconds, BufferMicroseconds);
}

// The variable steers an SDL audio start still to come; if audio is already running, the driver
// must be switched directly as well.
void UseDummyDriver() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_AudioInit("dummy");
}

std::runtime_error Undecodable(const std::string& fileName, const char* why) {
    return std::runtime_error(fileName + " cannot be decoded: " + why);
}

struct WavFreer {
    void operator()(uint8_t* buffer) const { SDL_FreeWAV(buffer); }
};

// The wave's frames in the device's format, by SDL's own converter, so that
// any rate and width the check lets through plays.
std::vector<float> DeviceSamples(const std::vector<uint8_t>& bytes, const std::string& fileName) {
    // SDL takes the byte count as an int, so the limit on a wave must fit one.
    static_assert(MaxWaveBytes <= INT_MAX);
    SDL_AudioSpec waveFormat{};
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    // The 1 has SDL close the memory stream itself; the decoded buffer is separate and goes to
    // `loaded` for freeing.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                       &waveFormat, &buffer, &length) == nullptr)
        throw Undecodable(fileName, SDL_GetError());
    const std::unique_ptr<uint8_t, WavFreer> loaded(buffer);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, waveFormat.format, waveFormat.channels, waveFormat.freq,
                          AUDIO_F32SYS, 2, AudioDevice::Rate) < 0)
        throw Undecodable(fileName, SDL_GetError());
    const uint32_t frameBytes = SDL_AUDIO_BITSIZE(waveFormat.format) / 8 * waveFormat.channels;
    // Drops a partial last frame: for 16-bit stereo a frame is 4 bytes, so 1003 bytes become 1000.
    const uint32_t whole = length - length % frameBytes;
    // The converter counts its bytes in an int: a very low rate would overflow it.
    const uint64_t room = uint64_t{whole} * static_cast<uint64_t>(cvt.len_mult);
    if (room > INT_MAX) throw Undecodable(fileName, "too long at the output's rate");
    // SDL converts in place, so the buffer needs room for the largest intermediate stage, not just
    // the input.
    std::vector<uint8_t> work(static_cast<size_t>(room));
    std::memcpy(work.data(), buffer, whole);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(whole);
    if (SDL_ConvertAudio(&cvt) != 0) throw Undecodable(fileName, SDL_GetError());
    // The converted length may be less than the room set aside, so only that much is kept.
    std::vector<float> samples(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Shared() {
    // Weak, so the device closes with its last user and a later call opens a new one.
    static std::weak_ptr<AudioDevice> current;
    auto device = current.lock();
    if (!device) current = device = std::shared_ptr<AudioDevice>(new AudioDevice);
    return device;
}

AudioDevice::AudioDevice() : limiter_(Rate) { Start(); }

// Falls back to SDL's silent driver, so a machine without sound still runs the callback and its
// frame count; throws only if that fails too.
void AudioDevice::Start() {
    if (!Open()) {
        Warn("no audio output (", SDL_GetError(), "); playing silently");
        UseDummyDriver();
        if (!Open())
            throw std::runtime_error(std::string("Initialization failed (") + SDL_GetError() + ")");
    }
    // SDL opens a device paused; the callback starts from here.
    SDL_PauseAudioDevice(id_, 0);
}

bool AudioDevice::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        // Remembered so that the destructor shuts down only a subsystem started here.
        ownsSubsystem_ = true;
    }
    // No changes allowed: SDL converts to whatever the device really runs at, so
    // the samples converted at load time always match the stream. Floats, so that
    // the channels add up without clipping and the limiter sees the true sum.
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = ChunkFrames;
    wanted.callback = Mix;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    return id_ != 0;
}

AudioDevice::~AudioDevice() {
    // Closing the device first ends the callbacks before the members they use are destroyed.
    Suspend();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Suspend() {
    if (Suspended()) return;
    SDL_CloseAudioDevice(id_);
    id_ = 0;
}

void AudioDevice::Resume() {
    if (!Suspended()) return;
    // What it held of the last peak is long gone.
    limiter_ = SoftLimiter(Rate);
    Start();
}

// A closed device has no callback to hold off.
AudioDevice::Hold::Hold(const AudioDevice& device) : id_(device.id_) {
    if (id_ != 0) SDL_LockAudioDevice(id_);
}

AudioDevice::Hold::~Hold() {
    if (id_ != 0) SDL_UnlockAudioDevice(id_);
}

void AudioDevice::SetMusic(Source source, void* user) { Set(music_, source, user); }

void AudioDevice::SetEffects(Source source, void* user) { Set(effects_, source, user); }

void AudioDevice::Set(Input& input, Source source, void* user) {
    // Function and pointer change together, so the callback cannot pair a new one with an old one.
    // Once this returns, the old source is no longer called.
    const Hold hold(*this);
    input = {source, user};
}

void AudioDevice::Mix(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // The sources add to the stream, so it must start as silence; zero bytes are 0.0 as floats.
    std::memset(stream, 0, static_cast<size_t>(bytes));
    // The device's format is float; SDL hands its samples over as bytes.
    // cppcheck-suppress invalidPointerCast
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / BytesPerFrame;
    // The music first: it may write rather than add.
    device->music_.Add(out, frames);
    device->effects_.Add(out, frames);
    device->FinishMix(out, frames);
}

// Soft-limits the mixed stream and counts it.
void AudioDevice::FinishMix(float* out, int frames) {
    limiter_.Process({out, static_cast<size_t>(frames) * 2});
    // Silence counts too, which makes this the clock that PlayWave measures repeats by.
    framesMixed_.fetch_add(static_cast<uint64_t>(frames), std::memory_order_release);
    // Takes the mark and clears it in one step, so a noted start is counted once.
    const int64_t since = startWaiting_.exchange(0, std::memory_order_acq_rel);
    if (since == 0) return;
    const int64_t waitedNanoseconds = std::max<int64_t>(SteadyNanoseconds() - since, 0);
    const auto waited = static_cast<uint64_t>(waitedNanoseconds) / 1000;
    waitStarts_.fetch_add(1, std::memory_order_relaxed);
    waitTotal_.fetch_add(waited, std::memory_order_relaxed);
    // A separate load and store is enough, as only the callback writes this value.
    if (waited > waitLongest_.load(std::memory_order_relaxed))
        waitLongest_.store(waited, std::memory_order_relaxed);
}

void AudioDevice::NoteStart() {
    int64_t none = 0;
    // Succeeds only if no start is waiting: of several starts before one callback, the earliest is
    // timed and they count as one.
    startWaiting_.compare_exchange_strong(none, SteadyNanoseconds(), std::memory_order_acq_rel);
}

AudioDevice::MixWaits AudioDevice::Waits() const {
    constexpr auto Relaxed = std::memory_order_relaxed;
    return {waitStarts_.load(Relaxed), waitTotal_.load(Relaxed), waitLongest_.load(Relaxed)};
}

SdlMixer::SdlMixer() : device_(AudioDevice::Shared()) {
    // Without the variable, or if the file cannot be opened, the log stays null and nothing is
    // logged or timed.
    if (const char* path = std::getenv("TINSEL_AUDIO_LOG")) playLog_.reset(std::fopen(path, "w"));
    device_->SetEffects(MixEffects, this);
}

SdlMixer::~SdlMixer() {
    // Must come first: the callback would otherwise go on mixing from channels that are being
    // destroyed.
    device_->SetEffects(nullptr, nullptr);
    if (playLog_) WriteWaits(playLog_.get(), device_->Waits());
}

// Runs inside the device's callback, which SDL calls with the device locked, so it takes no Hold
// of its own.
void SdlMixer::MixEffects(void* self, float* out, int frames) {
    auto* mixer = static_cast<SdlMixer*>(self);
    const auto samples = static_cast<size_t>(frames) * 2;
    // Added as they come, unclipped: the limiter sees the true sum.
    for (Channel& channel : mixer->channels_) {
        if (channel.wave == nullptr) continue;
        const float gain = mixer->gain_ * channel.gain;
        // A wave may end inside the buffer: with 300 samples left of 1024 only 300 are added, and
        // the channel is then freed.
        const size_t n = std::min(samples, channel.left.size());
        for (size_t i = 0; i < n; ++i) out[i] += channel.left[i] * gain;
        channel.left = channel.left.subspan(n);
        if (channel.left.empty()) channel = {};
    }
}

WaveHandle SdlMixer::OpenWave(const std::string& fileName) {
    auto wave = std::make_unique<SdlWave>();
    wave->fileName = fileName;
    wave->samples = DeviceSamples(LoadWaveFile(fileName), fileName);
    // Added only after loading succeeded, so a throw leaves the list as it was. The handle points
    // at the wave itself and stays good when the list grows.
    return waves_.emplace_back(std::move(wave)).get();
}

// Compares the last part of the path only; of several with the same name the first opened is
// returned.
WaveHandle SdlMixer::Opened(std::string_view name) const {
    for (const auto& wave : waves_) {
        if (static_cast<const SdlWave&>(*wave).fileName.filename() == name) return wave.get();
    }
    return nullptr;
}

void SdlMixer::SetVolume(int percent) {
    const AudioDevice::Hold hold(*device_);
    gain_ = VolumeGain(percent);
}

void SdlMixer::SetOn(bool on) {
    on_ = on;
    // Switching off does not close the device, so effects already started play out; Audible tells
    // when they are done.
    if (on) device_->Resume();
}

bool SdlMixer::Audible() const { return on_ || Playing() > 0; }

int SdlMixer::Playing() const {
    // The callback clears finished channels, so counting them needs it held off.
    const AudioDevice::Hold hold(*device_);
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                          [](const Channel& c) { return c.wave != nullptr; }));
}

// Rises in a straight line from 0 to 1 over RepeatSeconds, so a quick repeat of a wave is softer:
// after half that time it plays at 0.5.
float SdlMixer::RepeatGain(uint64_t frames) {
    const double part = static_cast<double>(frames) / (RepeatSeconds * AudioDevice::Rate);
    return static_cast<float>(std::min(part, 1.0));
}

// The smallest stamp is the oldest start; among equals the lowest channel wins. A channel is
// chosen by age even if another has fallen silent.
int SdlMixer::LeastRecentlyUsedChannel() const {
    return static_cast<int>(std::min_element(startStamps_.begin(), startStamps_.end()) -
                            startStamps_.begin());
}

void SdlMixer::PlayWave(WaveHandle wave, int sample) {
    // Read before the start: the wave is then heard within one buffer of this frame.
    const uint64_t frame = device_->FramesMixed();
    lastChannel_ = -1;
    if (wave != nullptr) {
        auto* own = static_cast<SdlWave*>(wave);
        const float gain = own->started ? RepeatGain(frame - own->lastStart) : 1.0f;
        own->started = true;
        own->lastStart = frame;
        lastChannel_ = LeastRecentlyUsedChannel();
        startStamps_[lastChannel_] = ++starts_;
        {
            // Held just for this assignment, so the callback is not kept waiting while the log is
            // written.
            const AudioDevice::Hold hold(*device_);
            channels_[lastChannel_] = {wave, own->samples, gain};
        }
        // After the start: a callback between the two counts one buffer too many,
        // never one too few.
        if (playLog_) device_->NoteStart();
    }
    // A null wave is logged too, with channel -1.
    if (playLog_) {
        std::fprintf(playLog_.get(), "sample %d channel %d frame %llu\n", sample, lastChannel_,
                     static_cast<unsigned long long>(frame));
        // Flushed line by line, so the log is complete up to the last start even if the program
        // ends abruptly.
        std::fflush(playLog_.get());
    }
}

void SdlMixer::FreeWave(WaveHandle wave) {
    // Looked up by address without touching the wave, so a handle already freed is refused instead
    // of followed.
    const auto it = std::find_if(waves_.begin(), waves_.end(),
                                 [wave](const auto& owned) { return owned.get() == wave; });
    if (wave == nullptr || it == waves_.end())
        throw std::runtime_error("The given pointer was not valid");
    {
        // Channels playing the wave are silenced before it is erased, as they view its samples.
        const AudioDevice::Hold hold(*device_);
        for (Channel& channel : channels_)
            if (channel.wave == wave) channel = {};
    }
    waves_.erase(it);
}

}  // namespace tinsel
