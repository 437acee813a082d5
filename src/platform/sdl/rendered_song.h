// A song's render (OGG Vorbis, 44.1 kHz stereo) decoded as it plays, from its
// bytes in memory: the audio thread never waits for the disk.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tinsel {

class RenderedSong {
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

    // Nothing unless the bytes hold a stereo Vorbis stream at the output's rate.
    static std::unique_ptr<RenderedSong> Open(Bytes bytes);
    ~RenderedSong();
    RenderedSong(const RenderedSong&) = delete;
    RenderedSong& operator=(const RenderedSong&) = delete;

    // A Vorbis comment "TAG=value" of the stream.
    std::optional<std::string> Comment(const char* tag);
    // Frames in the whole stream.
    int64_t Frames();

    // Adds up to `frames` interleaved stereo frames, times `gain`, into `out`;
    // fewer at the end of the stream (or at a fault in it, which ends it).
    int MixInto(float* out, int frames, float gain);
    // Frames decoded so far.
    int64_t Position() const { return position_; }
    const Bytes& Data() const { return bytes_; }

private:
    explicit RenderedSong(Bytes bytes) : bytes_(std::move(bytes)) {}
    static size_t Read(void* into, size_t size, size_t count, void* self);
    static int Seek(void* self, ogg_int64_t offset, int whence);
    static long Tell(void* self);

    Bytes bytes_;
    size_t readAt_ = 0;
    OggVorbis_File file_{};
    bool open_ = false;
    bool ended_ = false;
    int64_t position_ = 0;
};

}  // namespace tinsel
