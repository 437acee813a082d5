// A song's render (OGG Vorbis, 44.1 kHz stereo) decoded as it plays. Only a
// small window of the file is held: the game's thread reads on into it, the
// audio thread decodes from it and never waits for the disk.
#pragma once

#include <vorbis/vorbisfile.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace tinsel {

// An open render file, shared by the plays of it: a restart and the play it
// cuts read the same file, each from where it stands.
using RenderFile = std::shared_ptr<std::FILE>;

// The regular file of that name (UTF-8) of at most `maxBytes`, open to read;
// nothing otherwise.
RenderFile OpenRenderFile(const std::string& name, size_t maxBytes);

// What the player checks before it plays a render.
struct RenderFacts {
    std::string songHash;  // the hash of the song it was made of
    int64_t songEnd = 0;   // the frame of the song's last event, 0 if it names none
    int64_t frames = 0;    // frames in the whole stream
};
// Nothing unless the file holds a stereo Vorbis stream at the output's rate.
std::optional<RenderFacts> ReadRenderFacts(std::FILE* file);

class RenderedSong {
public:
    // Bytes of the file held ahead of the decoder: some seconds of a render.
    static constexpr size_t WindowBytes = size_t{64} << 10;

    // From the start of the file; nothing unless it holds a stereo Vorbis
    // stream at the output's rate. Reads the first window.
    static std::unique_ptr<RenderedSong> Open(RenderFile file);
    ~RenderedSong();
    RenderedSong(const RenderedSong&) = delete;
    RenderedSong& operator=(const RenderedSong&) = delete;

    // On the game's thread: reads on into the window once a good part of it
    // has been decoded.
    void TopUp();

    // On the audio thread: adds up to `frames` interleaved stereo frames,
    // times `gain`, into `out`. Fewer when the window ran dry, and the next
    // call goes on from there; fewer at the end of the stream (or at a fault
    // in it, which ends it).
    int MixInto(float* out, int frames, float gain);
    // Frames mixed so far.
    int64_t Position() const { return position_; }
    bool Ended() const { return ended_ && aheadAt_ == aheadEnd_; }

private:
    explicit RenderedSong(RenderFile file) : file_(std::move(file)) {}
    void Fill();
    // The window's bytes taken so far by the decoder, and all it will get.
    bool Drained() const;
    // Decodes the next frames into `ahead_`; false when none came.
    bool DecodeAhead();
    static size_t Read(void* into, size_t size, size_t count, void* self);

    RenderFile file_;
    long fileAt_ = 0;  // where the next read of the file starts
    std::array<uint8_t, WindowBytes> window_{};
    // Bytes put into the window and taken from it since the start: only the
    // game's thread adds, only the audio thread takes.
    std::atomic<size_t> put_{0}, taken_{0};
    std::atomic<bool> fileRead_{false};  // the whole file is in, or a read failed
    OggVorbis_File vorbis_{};
    bool open_ = false;
    bool ended_ = false;
    int64_t position_ = 0;
    // Decoded frames not yet mixed, interleaved. The decoder runs a batch at a
    // time: its tables stay in cache through one batch instead of being
    // fetched again at each of the device's short calls.
    static constexpr int AheadFrames = 4096;
    std::array<float, 2 * AheadFrames> ahead_{};
    int aheadAt_ = 0, aheadEnd_ = 0;
};

}  // namespace tinsel
