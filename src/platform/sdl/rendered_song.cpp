/*
 * Streams an OGG Vorbis file through a ring of bytes shared by two threads. Fill puts file bytes
 * into the ring; Vorbis takes them out through Read whenever DecodeAhead asks it for frames, and
 * MixInto adds those frames to the output. put_ and taken_ only count upward: their difference is
 * the bytes held, and each modulo WindowBytes is a place in the ring. Each side stores its own
 * count with release after touching the bytes, and the other side loads it with acquire.
 */
#include "platform/sdl/rendered_song.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/files/data_files.h"
#include "platform/sound/song_render.h"

namespace tinsel {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool IsStereoAtOutputRate(OggVorbis_File& vorbis) {
    const vorbis_info* info = ov_info(&vorbis, -1);
    return info != nullptr && info->channels == 2 && info->rate == SynthRate;
}

std::string CommentOf(OggVorbis_File& vorbis, const char* tag) {
    const char* value = vorbis_comment_query(ov_comment(&vorbis, -1), tag, 0);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

RenderFile OpenRenderFile(const std::string& name, size_t maxBytes) {
    // The checks come before the open, as opening something like a named pipe could block. The
    // error_code overloads report a failure without throwing.
    const std::filesystem::path path = PathOfText(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) return nullptr;
#ifdef _WIN32
    std::FILE* file = _wfopen(path.c_str(), L"rb");
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
    // Null must leave here: a shared_ptr given a deleter calls it even for a null pointer, and
    // fclose must not get one.
    if (file == nullptr) return nullptr;
    // The reads go straight into the windows, which are buffer enough.
    std::setvbuf(file, nullptr, _IONBF, 0);
    return {file, FileCloser()};
}

std::optional<RenderFacts> ReadRenderFacts(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_SET) != 0) return std::nullopt;
    OggVorbis_File vorbis{};
    // NOCLOSE keeps ov_clear from closing the caller's file.
    if (ov_open_callbacks(file, &vorbis, nullptr, 0, OV_CALLBACKS_NOCLOSE) != 0)
        return std::nullopt;
    std::optional<RenderFacts> facts;
    if (IsStereoAtOutputRate(vorbis)) {
        const std::string end = CommentOf(vorbis, SongEndTag);
        // strtoll gives 0 where the tag is missing or has no digits.
        facts = RenderFacts{CommentOf(vorbis, SongHashTag), std::strtoll(end.c_str(), nullptr, 10),
                            ov_pcm_total(&vorbis, -1)};
    }
    ov_clear(&vorbis);
    return facts;
}

std::unique_ptr<RenderedSong> RenderedSong::Open(RenderFile file) {
    std::unique_ptr<RenderedSong> song(new RenderedSong(std::move(file)));
    // Opening the decoder already reads the stream's headers through Read, so the window must be
    // filled first; nothing refills it until Open is done.
    song->Fill();
    // No seeking: the decoder reads on from the window alone.
    const ov_callbacks callbacks{Read, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(song.get(), &song->vorbis_, nullptr, 0, callbacks) != 0) return nullptr;
    song->open_ = true;
    if (!IsStereoAtOutputRate(song->vorbis_)) return nullptr;
    return song;
}

RenderedSong::~RenderedSong() {
    if (open_) ov_clear(&vorbis_);
}

void RenderedSong::TopUp() {
    const size_t held =
        put_.load(std::memory_order_relaxed) - taken_.load(std::memory_order_acquire);
    // Waits for a quarter of the window, 16384 bytes, to be free, so that the disk is not read for
    // every few bytes taken.
    if (WindowBytes - held >= WindowBytes / 4) Fill();
}

// Reads the file on into all the room of the window, in at most two reads
// where it wraps.
void RenderedSong::Fill() {
    if (fileRead_.load(std::memory_order_relaxed)) return;
    size_t put = put_.load(std::memory_order_relaxed);
    const size_t room = WindowBytes - (put - taken_.load(std::memory_order_acquire));
    if (room == 0) return;
    // Other plays may have moved the shared file's position, so each fill seeks to its own. A
    // failed seek counts as the end.
    bool atEnd = std::fseek(file_.get(), fileAt_, SEEK_SET) != 0;
    for (size_t left = room; left > 0 && !atEnd;) {
        const size_t at = put % WindowBytes;
        // With put 60000 and taken 20000 the room is 25536: first 5536 bytes up to the window's
        // end, then 20000 from its start.
        const size_t want = std::min(left, WindowBytes - at);
        const size_t got = std::fread(window_.data() + at, 1, want, file_.get());
        put += got;
        left -= got;
        fileAt_ += static_cast<long>(got);
        atEnd = got < want;
    }
    put_.store(put, std::memory_order_release);
    // Set after put_, so whoever sees the flag also sees the final count; Drained loads them in
    // that order.
    if (atEnd) fileRead_.store(true, std::memory_order_release);
}

bool RenderedSong::Drained() const {
    return fileRead_.load(std::memory_order_acquire) &&
           taken_.load(std::memory_order_relaxed) == put_.load(std::memory_order_acquire);
}

size_t RenderedSong::Read(void* into, size_t size, size_t count, void* self) {
    auto* song = static_cast<RenderedSong*>(self);
    if (size == 0) return 0;
    const size_t taken = song->taken_.load(std::memory_order_relaxed);
    const size_t held = song->put_.load(std::memory_order_acquire) - taken;
    // Whole items only, as fread counts them; an empty window gives 0.
    const size_t items = std::min(count, held / size);
    auto* to = static_cast<uint8_t*>(into);
    for (size_t done = 0, left = items * size; left > 0;) {
        const size_t at = (taken + done) % WindowBytes;
        const size_t part = std::min(left, WindowBytes - at);
        std::memcpy(to + done, song->window_.data() + at, part);
        done += part;
        left -= part;
    }
    // Only after the copy: from here on Fill may overwrite these bytes.
    song->taken_.store(taken + items * size, std::memory_order_release);
    return items;
}

int RenderedSong::MixInto(float* out, int frames, float gain) {
    int done = 0;
    while (done < frames) {
        if (aheadAt_ == aheadEnd_ && !DecodeAhead()) break;
        const int n = std::min(frames - done, aheadEnd_ - aheadAt_);
        const float* from = ahead_.data() + 2 * aheadAt_;
        float* to = out + 2 * done;
        for (int i = 0; i < 2 * n; ++i) to[i] += gain * from[i];
        aheadAt_ += n;
        done += n;
    }
    position_ += done;
    return done;
}

bool RenderedSong::DecodeAhead() {
    // Drops the old batch, so MixInto calls this only once all of it is mixed.
    aheadAt_ = aheadEnd_ = 0;
    while (aheadEnd_ < AheadFrames && !ended_) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&vorbis_, &pcm, AheadFrames - aheadEnd_, &section);
        if (got == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
        // The decoder saw the window's end before the file's: more comes next tick.
        if (got == 0 && !Drained()) break;
        // The end or an error. Frames already in this batch still count, and Ended stays false
        // until they are mixed.
        if (got <= 0) {
            ended_ = true;
            break;
        }
        float* to = ahead_.data() + 2 * aheadEnd_;
        for (long i = 0; i < got; ++i) {
            to[2 * i] = pcm[0][i];
            to[2 * i + 1] = pcm[1][i];
        }
        aheadEnd_ += static_cast<int>(got);
    }
    return aheadEnd_ > 0;
}

}  // namespace tinsel
