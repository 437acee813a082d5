/*
 * Plays a MIDI song through the synth as fast as blocks can be made, then encodes the result as
 * OGG Vorbis. RenderSong appends 64-frame stereo blocks to one growing vector, first up to the
 * song's last tick and then through the tail, and scales the whole by a single gain. WriteRender
 * takes that finished result and pushes it through Encoder, which turns samples into packets,
 * packets into pages and pages into file writes. Failures leave both functions as exceptions.
 */
#include "render.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "loudness.h"
#include "platform/sound/fluid/synth.h"
#include "platform/sound/song_render.h"

namespace songrender {
namespace {

using tinsel::SynthRate;

constexpr int Block = 64;  // the synth's own block
// Below this peak for a quarter of a second, the tail is over.
constexpr float SilentPeak = 1e-4f;
constexpr int SilentFrames = SynthRate / 4;
// Quality 0.3 (about 110 kbit/s): no audible loss on these songs.
constexpr float VorbisQuality = 0.3f;

bool Running(fluid_player_t* player) {
    return fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
}

// Appends one block: left goes to even samples and right to odd, by the offsets 0 and 1 with a
// stride of 2. The pointer is taken after the resize, which may move the buffer. The player
// advances only as the synth renders, so these calls also drive the song's clock.
void RenderBlock(fluid_synth_t* synth, std::vector<float>& frames) {
    const size_t at = frames.size();
    frames.resize(at + 2 * Block);
    float* out = frames.data() + at;
    fluid_synth_write_float(synth, Block, out, 0, 2, out, 1, 2);
}

// Looks at the last block alone, over both channels. At least one block must have been rendered,
// or the start index would wrap below zero.
float BlockPeak(const std::vector<float>& frames) {
    float peak = 0;
    for (size_t i = frames.size() - 2 * Block; i < frames.size(); ++i)
        peak = std::max(peak, std::abs(frames[i]));
    return peak;
}

}  // namespace

const std::string& RenderSoundfont() {
    static const std::string path = TINSEL_RENDER_SOUNDFONT;
    return path;
}

Rendered RenderSong(const std::vector<uint8_t>& song, const std::string& soundfont) {
    const tinsel::Synth synth = tinsel::MakeSynth();
    if (!synth.synth) throw std::runtime_error("the synth cannot be made");
    // That soundfont or none: another would change what the renders hold, and their licence.
    if (fluid_synth_sfload(synth.synth.get(), soundfont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("the soundfont " + soundfont + " cannot be loaded");
    // Declared after the synth it plays on, so it is destroyed before it.
    const tinsel::FluidPlayer player(new_fluid_player(synth.synth.get()));
    if (!player || fluid_player_add_mem(player.get(), song.data(), song.size()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK)
        throw std::runtime_error("the song cannot be played");

    // Until the player's clock reaches the last event, as the live player's "playing".
    Rendered render;
    render.soundfont = std::filesystem::path(soundfont).filename().string();
    while (Running(player.get())) {
        // The total can be 0 before the player has loaded the song, and the tick test must not end
        // the render then.
        const int total = fluid_player_get_total_ticks(player.get());
        if (total > 0 && fluid_player_get_current_tick(player.get()) >= total) break;
        RenderBlock(synth.synth.get(), render.frames);
    }
    // Two samples make a frame. The end falls on a block boundary, so it is a multiple of 64 and
    // can lie up to a block past the last event.
    render.endFrame = static_cast<int64_t>(render.frames.size() / 2);
    // Any louder block sets the silent count back to 0, so a pause between echoes does not end the
    // tail. At 44100 Hz silence needs 11025 frames in a row, reached after 173 blocks (11072
    // frames); otherwise the 3 s limit stops it after 2068.
    for (int silent = 0, tail = 0; silent < SilentFrames && tail < MaxTailSeconds * SynthRate;
         tail += Block) {
        RenderBlock(synth.synth.get(), render.frames);
        silent = BlockPeak(render.frames) < SilentPeak ? silent + Block : 0;
    }

    // A song shorter than the measure's 400 ms blocks is measured with its tail.
    const size_t measured = std::max(static_cast<size_t>(2 * render.endFrame),
                                     std::min(render.frames.size(), size_t{2 * SynthRate}));
    const double loudness =
        loudness::IntegratedLoudness({std::span(render.frames).first(measured), SynthRate});
    // Silence measures as minus infinity, which would make the gain infinite.
    if (!std::isfinite(loudness)) throw std::runtime_error("the song is silent");
    // Decibels to an amplitude factor: a song at -26 LUFS needs 6 dB more, so its samples are
    // multiplied by about 2.0. The tail gets the same gain, which keeps its level relative to the
    // song.
    render.gain = std::pow(10.0, (TargetLoudness - loudness) / 20);
    for (float& sample : render.frames) sample = static_cast<float>(sample * render.gain);
    return render;
}

namespace {

// The encoder's state, cleared in the reverse order of its making.
struct Encoder {
    // These start zeroed because WriteRender can throw before all are set up, and the destructor
    // clears every one regardless.
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::FILE* file = nullptr;

    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        if (file) std::fclose(file);
    }

    void Write(const ogg_page& page) {
        if (std::fwrite(page.header, 1, page.header_len, file) != size_t(page.header_len) ||
            std::fwrite(page.body, 1, page.body_len, file) != size_t(page.body_len))
            throw std::runtime_error("cannot write the render");
    }

    // With `all`, a part-filled page is forced out as well; without it, only pages that have
    // filled up are written, which keeps the page overhead low.
    void Flush(bool all) {
        ogg_page page;
        while (all ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page))
            Write(page);
    }

    // Encodes whatever the analysis has ready.
    void Drain() {
        ogg_packet packet;
        // Each ready block is analysed and handed to the bitrate stage, which gives back the
        // finished packets. They must be taken before the next block is submitted.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                Flush(false);
            }
        }
    }
};

}  // namespace

void WriteRender(const std::string& path, const Rendered& render, const std::string& songHash) {
    Encoder e;
    vorbis_info_init(&e.info);
    if (vorbis_encode_init_vbr(&e.info, 2, SynthRate, VorbisQuality) != 0)
        throw std::runtime_error("the encoder cannot be set up");
    // The tags have to be in place before the header packets are built, since the second of those
    // carries them.
    vorbis_comment_init(&e.comment);
    vorbis_comment_add_tag(&e.comment, tinsel::SongHashTag, songHash.c_str());
    vorbis_comment_add_tag(&e.comment, tinsel::SongEndTag, std::to_string(render.endFrame).c_str());
    vorbis_comment_add_tag(&e.comment, SoundfontTag, render.soundfont.c_str());
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, 1);
    // Written aside and renamed into place: a render is whole or absent.
    const std::string partial = path + ".part";
    e.file = std::fopen(partial.c_str(), "wb");
    if (e.file == nullptr) throw std::runtime_error("cannot create " + partial);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    // Vorbis fixes this order: identification, comments, codebooks.
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    e.Flush(true);  // the audio starts on a page of its own

    constexpr size_t Chunk = 4096;
    const size_t frames = render.frames.size() / 2;
    // Feeds the encoder at most 4096 frames at a time, draining after each so that little piles up
    // inside it. 10000 frames go in as 4096, 4096 and 1808. The encoder wants one array per
    // channel, hence the de-interleaving.
    for (size_t at = 0; at < frames; at += Chunk) {
        const size_t n = std::min(Chunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) {
            buffer[0][i] = render.frames[2 * (at + i)];
            buffer[1][i] = render.frames[2 * (at + i) + 1];
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        e.Drain();
    }
    // A count of 0 marks the end of the stream, which releases the last blocks for the drain and
    // the final flush.
    vorbis_analysis_wrote(&e.dsp, 0);
    e.Drain();
    e.Flush(true);
    // Closing writes out what stdio still buffers, so a full disk may show only here; the rename
    // waits for its success. The pointer is nulled before the throw to keep the destructor from
    // closing the file twice.
    const bool closed = std::fclose(e.file) == 0;
    e.file = nullptr;
    if (!closed) throw std::runtime_error("cannot write " + partial);
    std::filesystem::rename(partial, path);
}

}  // namespace songrender
