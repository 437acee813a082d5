/*
 * Collects the events of each track in any order and encodes them as a type 1 MIDI file. Notes are
 * stored as spans and the rest as ready-made bytes with a tick. Encode turns the spans into
 * note-on and note-off pairs, merges both lists by time, and writes each event after its distance
 * from the one before. Encoding changes nothing in the track, so it can be repeated or followed by
 * more events.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace songgen {
namespace {

// The order within one tick. Note-offs come first so that they can't silence a key struck again at
// that moment, and controls precede note-ons so that a new program or pedal state applies to them.
constexpr int kOrderNoteOff = 0;
constexpr int kOrderControl = 1;
constexpr int kOrderNoteOn = 2;

std::uint8_t DataByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 127)); }

// A channel above 15 would spill into the bits that hold the message kind.
std::uint8_t Status(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::invalid_argument("bad MIDI channel");
    return static_cast<std::uint8_t>(kind | channel);
}

void AppendBigEndian(Bytes& out, std::uint32_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// `tag` must have four characters, and the length written counts the body alone.
void AppendChunk(Bytes& out, const char* tag, const Bytes& body) {
    out.insert(out.end(), tag, tag + 4);
    AppendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

Bytes Meta(std::uint8_t type, const Bytes& data) {
    Bytes bytes{0xFF, type};
    AppendVarLen(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

}  // namespace

// Seven bits a byte, highest group first, with the top bit set on all but the last: 480 becomes 83
// 60 in hex. Four groups hold 28 bits, hence the limit. Zero still yields one byte.
void AppendVarLen(Bytes& out, std::uint32_t value) {
    if (value > 0x0FFFFFFF) throw std::invalid_argument("delta time too large");
    std::uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

MidiTrack::MidiTrack(std::string name) : name_(std::move(name)) {
    Add(0, kOrderControl, Meta(0x03, Bytes(name_.begin(), name_.end())));
}

void MidiTrack::Add(long tick, int order, Bytes bytes) {
    if (tick < 0) throw std::invalid_argument("event before the start of the song");
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Note(long start, long length, int channel, int key, int velocity) {
    if (length <= 0 || key < 0 || key > 127) throw std::invalid_argument("bad note");
    // Velocity stays at 1 or more because a note-on with velocity 0 means note-off in MIDI.
    notes_.push_back({start, start + length, channel, key, std::clamp(velocity, 1, 127)});
}

void MidiTrack::Program(long tick, int channel, int program) {
    Add(tick, kOrderControl, {Status(0xC0, channel), DataByte(program)});
}

void MidiTrack::Control(long tick, int channel, int controller, int value) {
    Add(tick, kOrderControl, {Status(0xB0, channel), DataByte(controller), DataByte(value)});
}

void MidiTrack::Tempo(long tick, double quartersPerMinute) {
    // Microseconds per quarter note, kept in three bytes: 120 gives 500000, or 07 A1 20 in hex.
    const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / quartersPerMinute));
    Bytes data;
    AppendBigEndian(data, micros, 3);
    Add(tick, kOrderControl, Meta(0x51, data));
}

void MidiTrack::TimeSignature(long tick, int numerator, int denominator) {
    // The format stores the denominator as a power of two, so 8 is written as 3.
    std::uint8_t power = 0;
    while ((1 << power) < denominator) ++power;
    Add(tick, kOrderControl, Meta(0x58, {DataByte(numerator), power, 24, 8}));
}

std::vector<MidiTrack::Event> MidiTrack::NoteEvents() const {
    std::vector<Span> spans = notes_;
    // Brings the strikes of one key on one channel together in time order, so the next span shows
    // where the current one must stop.
    std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        if (a.channel != b.channel) return a.channel < b.channel;
        if (a.key != b.key) return a.key < b.key;
        return a.start < b.start;
    });
    std::vector<Event> events;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        Span span = spans[i];
        const bool hasNext = i + 1 < spans.size() && spans[i + 1].channel == span.channel &&
                             spans[i + 1].key == span.key;
        // A key struck again while it still sounds ends there: one note-off per note-on.
        if (hasNext) span.end = std::min(span.end, spans[i + 1].start);
        // Of several strikes of a key at the same tick, all but the last one added are cut to
        // nothing here and dropped.
        if (span.end <= span.start) continue;
        events.push_back(
            {span.start,
             kOrderNoteOn,
             {Status(0x90, span.channel), DataByte(span.key), DataByte(span.velocity)}});
        events.push_back(
            {span.end, kOrderNoteOff, {Status(0x80, span.channel), DataByte(span.key), 64}});
    }
    return events;
}

Bytes MidiTrack::Encode() const {
    std::vector<Event> events = events_;
    std::vector<Event> notes = NoteEvents();
    events.insert(events.end(), notes.begin(), notes.end());
    // The sort is stable, so controls at the same tick keep the order in which they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    long now = 0;
    for (const Event& event : events) {
        AppendVarLen(body, static_cast<std::uint32_t>(event.tick - now));
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        now = event.tick;
    }
    // The end-of-track event follows the last event at once, so silence after it isn't recorded.
    AppendVarLen(body, 0);
    const Bytes end = Meta(0x2F, {});
    body.insert(body.end(), end.begin(), end.end());
    Bytes chunk;
    AppendChunk(chunk, "MTrk", body);
    return chunk;
}

Bytes EncodeMidiFile(const std::vector<MidiTrack>& tracks) {
    Bytes header;
    AppendBigEndian(header, 1, 2);  // type 1: tracks play together
    AppendBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendBigEndian(header, kTicksPerQuarter, 2);
    Bytes file;
    AppendChunk(file, "MThd", header);
    for (const MidiTrack& track : tracks) {
        const Bytes chunk = track.Encode();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace songgen
