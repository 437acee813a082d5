#include "platform/sdl/rendered_song.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/song_render.h"

namespace tinsel {

std::unique_ptr<RenderedSong> RenderedSong::Open(Bytes bytes) {
    std::unique_ptr<RenderedSong> song(new RenderedSong(std::move(bytes)));
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(song.get(), &song->file_, nullptr, 0, callbacks) != 0) return nullptr;
    song->open_ = true;
    const vorbis_info* info = ov_info(&song->file_, -1);
    if (info == nullptr || info->channels != 2 || info->rate != SynthRate) return nullptr;
    return song;
}

RenderedSong::~RenderedSong() {
    if (open_) ov_clear(&file_);
}

size_t RenderedSong::Read(void* into, size_t size, size_t count, void* self) {
    auto* song = static_cast<RenderedSong*>(self);
    const std::vector<uint8_t>& bytes = *song->bytes_;
    if (size == 0) return 0;
    const size_t items = std::min(count, (bytes.size() - song->readAt_) / size);
    std::memcpy(into, bytes.data() + song->readAt_, items * size);
    song->readAt_ += items * size;
    return items;
}

int RenderedSong::Seek(void* self, ogg_int64_t offset, int whence) {
    auto* song = static_cast<RenderedSong*>(self);
    const auto size = static_cast<ogg_int64_t>(song->bytes_->size());
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(song->readAt_)
                                                  : size;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    song->readAt_ = static_cast<size_t>(to);
    return 0;
}

long RenderedSong::Tell(void* self) {
    return static_cast<long>(static_cast<RenderedSong*>(self)->readAt_);
}

std::optional<std::string> RenderedSong::Comment(const char* tag) {
    const char* value = vorbis_comment_query(ov_comment(&file_, -1), tag, 0);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

int64_t RenderedSong::Frames() { return ov_pcm_total(&file_, -1); }

int RenderedSong::MixInto(float* out, int frames, float gain) {
    int done = 0;
    while (done < frames && !ended_) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&file_, &pcm, frames - done, &section);
        if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
        if (got <= 0) {
            ended_ = true;
            break;
        }
        for (long i = 0; i < got; ++i) {
            out[2 * (done + i)] += gain * pcm[0][i];
            out[2 * (done + i) + 1] += gain * pcm[1][i];
        }
        done += static_cast<int>(got);
    }
    position_ += done;
    return done;
}

}  // namespace tinsel
