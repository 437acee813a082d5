// A song under construction: a conductor track for tempo and metre, and one
// track per instrument part, each on a channel of its own.
#pragma once

#include <deque>
#include <string>

#include "midi_file.h"

namespace songgen {

constexpr int kDrumChannel = 9;

struct PartSetup {
    std::string name;
    int channel;
    int program;         // General MIDI, counted from 0
    int volume;          // controller 7
    int pan;             // controller 10, 64 = centre
    int reverb;          // controller 91
    bool pedal = false;  // held chords ring on with the sustain pedal
};

struct Part {
    MidiTrack track;
    int channel;
    bool pedal;
};

class Song {
public:
    explicit Song(const std::string& title);

    Part& AddPart(const PartSetup& setup);
    void Meter(long tick, int numerator, int denominator);
    void Tempo(long tick, double quartersPerMinute);
    // Eases the tempo from `from` to `to` over `length` ticks, a step per beat.
    void Slow(long at, long length, double from, double to);

    Bytes Encode() const;

private:
    MidiTrack conductor_;
    std::deque<Part> parts_;  // a deque keeps handed-out references valid
};

}  // namespace songgen
