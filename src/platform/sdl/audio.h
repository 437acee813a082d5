// The real audio output on SDL's audio device: one 44.1 kHz stereo stream of floats
// that the music and the eight effect channels share, soft-limited on its way out.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/limiter.h"
#include "platform/platform.h"

namespace tinsel {

// The opened output. The mixer and the music player each hold it; it closes when
// both are gone, or while nothing can sound (Suspend). Without a usable device it
// opens SDL's dummy driver instead, says so once on stderr, and everything plays
// on in silence. Each buffer starts silent; the music's source writes into it,
// then the effects' source adds to it.
class AudioDevice {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 8;
    // 5.1 ms: a start waits at most one buffer for its callback, then plays one,
    // some 10 ms at the longest, on a busy machine too. Smaller buffers wake the
    // audio thread more often than they are worth: at 4.4 ms it woke a fifth more
    // often, for a fifth of a point of a core. The browser's audio node takes only
    // powers of two: any other size would pass through a stream that delays it.
#ifdef __EMSCRIPTEN__
    static constexpr int ChunkFrames = 256;
#else
    static constexpr int ChunkFrames = 224;
#endif

    static std::shared_ptr<AudioDevice> Shared();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Mixes `frames` interleaved stereo frames into `out`, on the audio thread.
    using Source = void (*)(void* user, float* out, int frames);
    // A null source is none. The change waits out a running callback.
    void SetMusic(Source source, void* user);
    void SetEffects(Source source, void* user);

    // Closes the device, its thread and all, until Resume opens it again as
    // the constructor did. Meanwhile no source runs and no frame is mixed.
    void Suspend();
    void Resume();
    bool Suspended() const { return id_ == 0; }

    // Keeps the callback from running while it lives, so that what it reads
    // can change.
    class Hold {
    public:
        explicit Hold(const AudioDevice& device);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        uint32_t id_;
    };

    // Output frames mixed since the device opened.
    uint64_t FramesMixed() const { return framesMixed_.load(std::memory_order_acquire); }

    // How long starts wait for the callback that mixes them, in microseconds.
    struct MixWaits {
        uint64_t starts = 0;
        uint64_t totalMicroseconds = 0;
        uint64_t longestMicroseconds = 0;
    };
    // Notes that a start waits for the next callback; of several before one
    // callback, the first (which waits longest) counts.
    void NoteStart();
    MixWaits Waits() const;

private:
    struct Input {
        Source source = nullptr;
        void* user = nullptr;
        void Add(float* out, int frames) const {
            if (source != nullptr) source(user, out, frames);
        }
    };

    AudioDevice();
    // Opens SDL's device, or the dummy driver's, and starts it.
    void Start();
    bool Open();
    void Set(Input& input, Source source, void* user);
    // SDL's callback: the music and the effects, limited, then counted.
    static void Mix(void* self, uint8_t* stream, int bytes);
    void FinishMix(float* out, int frames);

    uint32_t id_ = 0;  // SDL's device; 0: none open
    bool ownsSubsystem_ = false;
    Input music_, effects_;  // under the device's lock
    SoftLimiter limiter_;    // on the audio thread while it runs
    std::atomic<uint64_t> framesMixed_{0};
    std::atomic<int64_t> startWaiting_{0};  // steady clock, ns; 0: none waits
    std::atomic<uint64_t> waitStarts_{0}, waitTotal_{0}, waitLongest_{0};
};

// Eight channels; each start takes the one started longest ago. A wave started
// again within RepeatSeconds of its last start is stepped down, by the part of
// RepeatSeconds that has passed: the faster it repeats (Down held, moves in a
// row), the quieter it sounds in all, and copies started together sound as
// one. With the environment
// variable TINSEL_AUDIO_LOG set to a path, every PlayWave writes a line there:
// "sample N channel C frame F", F being the output frames mixed before the start
// (the wave is heard within one buffer of it) and C -1 for a wave that never loaded.
// At the end a last line tells how long starts waited for their mixing:
// "mixed S starts: wait mean M us, longest L us; buffer B us".
class SdlMixer final : public Mixer {
public:
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Throws as the Mixer's OpenWave says, and "NAME cannot be decoded: WHY" for
    // what SDL cannot read or convert to the device's format.
    WaveHandle OpenWave(const std::string& fileName) override;
    void PlayWave(WaveHandle wave, int sample) override;
    // Halts the channels still playing it first.
    void FreeWave(WaveHandle wave) override;
    // The wave opened from a file of this name, in whatever folder; null if none.
    WaveHandle Opened(std::string_view name) const;
    // On again opens a suspended device.
    void SetOn(bool on) override;
    // Whether an effect may yet be heard: while they are on, or one still sounds.
    bool Audible() const;

    // The effects' loudness, 0..100 (platform/sound/volume.h).
    void SetVolume(int percent);

    // The channel the last PlayWave started, -1 if it had no wave: for tests.
    int LastChannel() const { return lastChannel_; }
    // How many channels are sounding: for tests.
    int Playing() const;

    // A human's quickest taps of a key are some 125 ms apart.
    static constexpr double RepeatSeconds = 0.125;
    // The gain of a start `frames` after the same wave's last one.
    static float RepeatGain(uint64_t frames);

private:
    struct Channel {
        WaveHandle wave = nullptr;    // null: silent
        std::span<const float> left;  // what it has yet to play
        float gain = 1;               // its own, stepped down for a quick repeat
    };

    static void MixEffects(void* self, float* out, int frames);
    int LeastRecentlyUsedChannel() const;

    std::shared_ptr<AudioDevice> device_;
    std::vector<std::unique_ptr<Wave>> waves_;
    // Under the device's lock: the audio thread reads them.
    std::array<Channel, AudioDevice::Channels> channels_{};
    float gain_ = 1;
    bool on_ = true;
    std::array<uint64_t, AudioDevice::Channels> startStamps_{};
    uint64_t starts_ = 0;
    int lastChannel_ = -1;
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> playLog_;
};

}  // namespace tinsel
