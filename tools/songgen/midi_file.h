// A small standard-MIDI-file writer: type 1, one chunk per track.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace songgen {

using Bytes = std::vector<std::uint8_t>;

constexpr long kTicksPerQuarter = 480;

void AppendVarLen(Bytes& out, std::uint32_t value);

class MidiTrack {
public:
    explicit MidiTrack(std::string name);

    // Notes are kept apart from other events so that overlapping notes of one
    // key on one channel can be trimmed before they are written.
    void Note(long start, long length, int channel, int key, int velocity);
    void Program(long tick, int channel, int program);
    void Control(long tick, int channel, int controller, int value);
    void Tempo(long tick, double quartersPerMinute);
    void TimeSignature(long tick, int numerator, int denominator);

    Bytes Encode() const;

private:
    struct Event {
        long tick;
        int order;  // at one tick: note-offs, then controls, then note-ons
        Bytes bytes;
    };
    struct Span {
        long start;
        long end;
        int channel;
        int key;
        int velocity;
    };

    void Add(long tick, int order, Bytes bytes);
    std::vector<Event> NoteEvents() const;

    std::string name_;
    std::vector<Event> events_;
    std::vector<Span> notes_;
};

Bytes EncodeMidiFile(const std::vector<MidiTrack>& tracks);

}  // namespace songgen
