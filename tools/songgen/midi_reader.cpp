/*
 * Turns the bytes of a standard MIDI file into tracks of messages, and works out elapsed time from
 * their tempo changes. ReadMidi walks the file with one Cursor and opens a second, bounded to the
 * chunk, for each track, so ReadTrack cannot run into the next one. Input that does not parse
 * throws, and no partial result is returned. SecondsAt works on the finished data and divides by
 * the division stored there.
 */
#include "midi_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace songgen {
namespace {

// Holds a reference, so the vector must outlive the cursor. The constructor checks nothing:
// callers must pass begin <= end <= bytes.size().
class Cursor {
public:
    Cursor(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), pos_(begin), end_(end) {}

    bool AtEnd() const { return pos_ >= end_; }
    std::size_t Position() const { return pos_; }

    std::uint8_t Byte() {
        if (pos_ >= end_) throw std::runtime_error("unexpected end of chunk");
        return bytes_[pos_++];
    }
    std::uint32_t BigEndian(int size) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value = (value << 8) | Byte();
        return value;
    }
    // Each byte gives seven bits, high group first, and a clear top bit ends the number: 0x83 0x60
    // is 3 * 128 + 96 = 480.
    std::uint32_t VarLen() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t byte = Byte();
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) return value;
        }
        throw std::runtime_error("variable-length quantity longer than four bytes");
    }
    std::vector<std::uint8_t> Take(std::uint32_t count) {
        // Comparing with the bytes left avoids an overflow in pos_ + count; pos_ never passes
        // end_, so the difference does not wrap.
        if (count > end_ - pos_) throw std::runtime_error("payload runs past the chunk");
        std::vector<std::uint8_t> data(bytes_.begin() + static_cast<long>(pos_),
                                       bytes_.begin() + static_cast<long>(pos_ + count));
        pos_ += count;
        return data;
    }
    std::string Tag() {
        const std::vector<std::uint8_t> tag = Take(4);
        return std::string(tag.begin(), tag.end());
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_;
    std::size_t end_;
};

int DataBytes(std::uint8_t status) {
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

MidiTrackData ReadTrack(Cursor& chunk) {
    MidiTrackData track;
    long tick = 0;
    // The last channel status in this track; 0 means none yet, since a status byte has its top bit
    // set.
    std::uint8_t running = 0;
    while (!chunk.AtEnd()) {
        tick += static_cast<long>(chunk.VarLen());
        MidiMessage message{tick, chunk.Byte(), 0, 0, {}};
        if (message.status == 0xFF) {
            message.data1 = chunk.Byte();
            message.meta = chunk.Take(chunk.VarLen());
        } else if (message.status == 0xF0 || message.status == 0xF7) {
            message.meta = chunk.Take(chunk.VarLen());
        } else {
            std::uint8_t first;
            if (message.status & 0x80) {
                running = message.status;
                first = chunk.Byte();
            } else {
                if (running == 0) throw std::runtime_error("running status without a status");
                // The byte already read was the first data byte, so it moves to `first` and the
                // remembered status takes its place.
                first = message.status;
                message.status = running;
            }
            if (first & 0x80) throw std::runtime_error("status byte where data was expected");
            message.data1 = first;
            if (DataBytes(message.status) == 2) message.data2 = chunk.Byte();
        }
        track.messages.push_back(std::move(message));
    }
    return track;
}

}  // namespace

MidiFileData ReadMidi(const std::vector<std::uint8_t>& bytes) {
    Cursor file(bytes, 0, bytes.size());
    if (file.Tag() != "MThd" || file.BigEndian(4) != 6) throw std::runtime_error("no MThd header");
    MidiFileData data;
    data.format = static_cast<int>(file.BigEndian(2));
    const std::uint32_t count = file.BigEndian(2);
    data.division = static_cast<int>(file.BigEndian(2));
    for (std::uint32_t i = 0; i < count; ++i) {
        if (file.Tag() != "MTrk") throw std::runtime_error("expected an MTrk chunk");
        const std::uint32_t length = file.BigEndian(4);
        // Checked before the chunk cursor is built, because that cursor does not check its own
        // end.
        if (length > bytes.size() - file.Position())
            throw std::runtime_error("MTrk runs past the file");
        Cursor chunk(bytes, file.Position(), file.Position() + length);
        data.tracks.push_back(ReadTrack(chunk));
        // The chunk cursor kept its own position, so the file cursor still has to step over the
        // body.
        file.Take(length);
    }
    if (!file.AtEnd()) throw std::runtime_error("bytes after the last track");
    return data;
}

MidiFileData ReadMidiFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return ReadMidi(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

double SecondsAt(const MidiFileData& file, long tick) {
    // Sorted by tick, so changes from different tracks come out in time order; at one tick the
    // last one read wins.
    std::map<long, double> tempo;  // tick -> microseconds per quarter
    for (const MidiTrackData& track : file.tracks)
        for (const MidiMessage& m : track.messages)
            if (m.status == 0xFF && m.data1 == 0x51 && m.meta.size() == 3)
                tempo[m.tick] = (m.meta[0] << 16) | (m.meta[1] << 8) | m.meta[2];
    double seconds = 0;
    long at = 0;
    double micros = 500000;  // 120 quarters a minute until told otherwise
    // Adds up the stretches of constant tempo before `tick`. With division 480, 500000 from tick 0
    // and 250000 from 480, tick 960 gives 0.5 + 0.25 = 0.75 seconds.
    for (const auto& [change, value] : tempo) {
        if (change >= tick) break;
        seconds += static_cast<double>(change - at) * micros / 1e6 / file.division;
        at = change;
        micros = value;
    }
    return seconds + static_cast<double>(tick - at) * micros / 1e6 / file.division;
}

}  // namespace songgen
