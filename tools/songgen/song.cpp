/*
 * Gathers tempo and metre in a conductor track and instruments in parts of their own, whose setup
 * goes in at tick 0, and joins them into one MIDI file on Encode.
 */
#include "song.h"

#include <vector>

namespace songgen {

Song::Song(const std::string& title) : conductor_(title) {}

Part& Song::AddPart(const PartSetup& setup) {
    parts_.push_back(Part{MidiTrack(setup.name), setup.channel, setup.pedal});
    Part& part = parts_.back();
    MidiTrack& track = part.track;
    track.Program(0, setup.channel, setup.program);
    track.Control(0, setup.channel, 7, setup.volume);
    track.Control(0, setup.channel, 10, setup.pan);
    track.Control(0, setup.channel, 11, 110);
    track.Control(0, setup.channel, 64, 0);
    track.Control(0, setup.channel, 91, setup.reverb);
    return part;
}

void Song::Meter(long tick, int numerator, int denominator) {
    conductor_.TimeSignature(tick, numerator, denominator);
}

void Song::Tempo(long tick, double quartersPerMinute) { conductor_.Tempo(tick, quartersPerMinute); }

// Each beat's tempo already includes its own step, so the last one runs at `to`: 168 to 132 over
// 1920 ticks gives 159, 150, 141, 132.
void Song::Slow(long at, long length, double from, double to) {
    const long steps = length / kTicksPerQuarter;
    for (long step = 0; step < steps; ++step) {
        const double fraction = static_cast<double>(step + 1) / static_cast<double>(steps);
        Tempo(at + step * kTicksPerQuarter, from + (to - from) * fraction);
    }
}

Bytes Song::Encode() const {
    // The conductor goes first, where type 1 files keep their tempo map.
    std::vector<MidiTrack> tracks{conductor_};
    for (const Part& part : parts_) tracks.push_back(part.track);
    return EncodeMidiFile(tracks);
}

}  // namespace songgen
