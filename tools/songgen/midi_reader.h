// Reads a standard MIDI file back, strictly, to check what songgen wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace songgen {

struct MidiMessage {
    long tick;            // absolute, from the track's start
    std::uint8_t status;  // 0xFF for meta events
    std::uint8_t data1;   // meta: the type
    std::uint8_t data2;
    std::vector<std::uint8_t> meta;  // meta and system-exclusive payloads
};

struct MidiTrackData {
    std::vector<MidiMessage> messages;
};

struct MidiFileData {
    int format = 0;
    int division = 0;
    std::vector<MidiTrackData> tracks;
};

// Throws std::runtime_error when a chunk or event does not parse.
MidiFileData ReadMidi(const std::vector<std::uint8_t>& bytes);
MidiFileData ReadMidiFile(const std::string& path);

// Seconds from the start to tick `tick`, by the tempo changes of all tracks.
double SecondsAt(const MidiFileData& file, long tick);

}  // namespace songgen
