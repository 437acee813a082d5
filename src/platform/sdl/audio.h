// The real audio output on SDL2_mixer: one 44.1 kHz stereo stream of floats that
// the eight effect channels and the music share, soft-limited on its way out.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/limiter.h"
#include "platform/platform.h"
#include "platform/sdl/mixer_library.h"

namespace tinsel {

// The opened output. The mixer and the music player each hold it; it closes when
// both are gone. Without a usable device it opens SDL's dummy driver instead, says so
// once on stderr, and everything plays on in silence.
class AudioDevice {
public:
    static constexpr int Rate = 44100;
    static constexpr int Channels = 8;
    // 4.4 ms: a start waits at most one buffer for its callback, then plays one,
    // well under 12 ms even when the audio thread wakes late; smaller buffers wake
    // it more often than they are worth. The browser's audio node takes only
    // powers of two: any other size would pass through a stream that delays it.
#ifdef __EMSCRIPTEN__
    static constexpr int ChunkFrames = 256;
#else
    static constexpr int ChunkFrames = 192;
#endif

    static std::shared_ptr<AudioDevice> Shared();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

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
    const MixerLibrary& Library() const { return mix_; }

private:
    AudioDevice();
    bool Open();
    // Soft-limits the mixed stream and counts it.
    static void FinishMix(void* self, uint8_t* stream, int bytes);

    const MixerLibrary& mix_;
    bool ownsSubsystem_ = false;
    SoftLimiter limiter_;  // on the audio thread
    std::atomic<uint64_t> framesMixed_{0};
    std::atomic<int64_t> startWaiting_{0};  // steady clock, ns; 0: none waits
    std::atomic<uint64_t> waitStarts_{0}, waitTotal_{0}, waitLongest_{0};
};

// Eight channels; each start takes the one started longest ago. With the environment
// variable TINSEL_AUDIO_LOG set to a path, every PlayWave writes a line there:
// "sample N channel C frame F", F being the output frames mixed before the start
// (the wave is heard within one buffer of it) and C -1 for a wave that never loaded.
// At the end a last line tells how long starts waited for their mixing:
// "mixed S starts: wait mean M us, longest L us; buffer B us".
class SdlMixer final : public Mixer {
public:
    SdlMixer();
    ~SdlMixer() override;

    WaveHandle OpenWave(const std::string& fileName) override;
    void PlayWave(WaveHandle wave, int sample) override;
    void FreeWave(WaveHandle wave) override;

    // The effects' loudness, 0..100 percent of their own level.
    void SetVolume(int percent);

    // The channel the last PlayWave started, -1 if it had no wave: for tests.
    int LastChannel() const { return lastChannel_; }

private:
    int LeastRecentlyUsedChannel() const;

    std::shared_ptr<AudioDevice> device_;
    std::vector<std::unique_ptr<Wave>> waves_;
    std::array<uint64_t, AudioDevice::Channels> startStamps_{};
    uint64_t starts_ = 0;
    int lastChannel_ = -1;
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> playLog_;
};

}  // namespace tinsel
