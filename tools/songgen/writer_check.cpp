// The pieces songgen builds the songs from: the file writer's encodings and
// the note notation the tunes are written in.
#include <gtest/gtest.h>

#include <stdexcept>

#include "midi_file.h"
#include "midi_reader.h"
#include "notation.h"

namespace songgen {
namespace {

// Checks the low-level pieces with small inputs whose results can be worked out by hand. The
// writer tests encode tracks and read them back through the MIDI reader, so they cover both sides
// at once, while the notation tests compare parsed notes and chords with exact ticks and keys. A
// quarter is 480 ticks throughout. The lengths in this first test sit at the edges of the
// seven-bit groups: 0x7F still fits one byte, while 0x80 needs two, 0x81 0x00.
TEST(MidiWriter, EncodesVariableLengthQuantities) {
    const struct {
        std::uint32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        Bytes out;
        AppendVarLen(out, c.value);
        EXPECT_EQ(out, c.bytes) << c.value;
    }
}

TEST(MidiWriter, TrimsAKeyStruckAgainWhileItSounds) {
    MidiTrack track("t");
    // This note would last until 960, but the same key is struck at 480, so its note-off is
    // expected at 480.
    track.Note(0, 960, 0, 60, 100);
    track.Note(480, 480, 0, 60, 90);
    track.Note(0, 960, 1, 60, 80);  // another channel is left alone
    const MidiFileData file = ReadMidi(EncodeMidiFile({track}));
    std::vector<std::pair<long, int>> channelZero;  // (tick, status)
    for (const MidiMessage& m : file.tracks[0].messages)
        if (m.status == 0x90 || m.status == 0x80) channelZero.push_back({m.tick, m.status});
    // At tick 480 the off must come before the on, or it would silence the new strike. Channel 1
    // has other status bytes and is filtered out.
    const std::vector<std::pair<long, int>> expected{
        {0, 0x90}, {480, 0x80}, {480, 0x90}, {960, 0x80}};
    EXPECT_EQ(channelZero, expected);
}

TEST(MidiWriter, TempoMapGivesSeconds) {
    MidiTrack conductor("c");
    conductor.Tempo(0, 120);
    conductor.Tempo(960, 60);
    const MidiFileData file = ReadMidi(EncodeMidiFile({conductor}));
    // 960 ticks are two quarters, 1 s at 120 a minute; the next 480 ticks are one quarter at 60,
    // another second.
    EXPECT_DOUBLE_EQ(SecondsAt(file, 960), 1.0);
    EXPECT_DOUBLE_EQ(SecondsAt(file, 1440), 2.0);
}

TEST(Notation, ReadsPitchesDurationsChordsAndRests) {
    // Transposed by 2, so C4 is 62 rather than 60. The tie gives 960 + 480 = 1440 ticks, and the
    // rest makes no note but moves the chord on to 2880.
    const Line line = ParseLine("C4q. D#4e | Bb3h~q rq | C4+E4+G4w", 1920, 2);
    ASSERT_EQ(line.notes.size(), 6u);
    const Note expected[] = {{0, 720, 62},     {720, 240, 65},   {960, 1440, 60},
                             {2880, 1920, 62}, {2880, 1920, 66}, {2880, 1920, 69}};
    for (std::size_t i = 0; i < line.notes.size(); ++i) {
        EXPECT_EQ(line.notes[i].start, expected[i].start) << i;
        EXPECT_EQ(line.notes[i].length, expected[i].length) << i;
        EXPECT_EQ(line.notes[i].key, expected[i].key) << i;
    }
    EXPECT_EQ(line.length, 4800);
}

TEST(Notation, ReadsChordSymbols) {
    const std::vector<Chord> chords = ParseChords("D/F#:h Em7:q. B7:e", 1920);
    ASSERT_EQ(chords.size(), 3u);
    // Tones are semitones above C, root first; the slash changes only the bass, F# being 6.
    EXPECT_EQ(chords[0].tones, (std::vector<int>{2, 6, 9}));
    EXPECT_EQ(chords[0].bass, 6);
    EXPECT_EQ(chords[1].tones, (std::vector<int>{4, 7, 11, 2}));
    EXPECT_EQ(chords[1].start, 960);
    EXPECT_EQ(chords[2].tones, (std::vector<int>{11, 3, 6, 9}));
    EXPECT_EQ(chords[2].length, 240);
}

TEST(Notation, RejectsABarOfTheWrongLength) {
    EXPECT_NO_THROW(ParseLine("D4q | G4h. | E4q E4h |", 1440));  // a pickup before the first bar
    EXPECT_THROW(ParseLine("| G4h | E4q |", 1440), std::invalid_argument);
    EXPECT_THROW(ParseChords("| G:h. | C:h |", 1440), std::invalid_argument);
    // The bar is the right length here and in the next line, so only the unknown name can cause
    // the throw.
    EXPECT_THROW(ParseLine("| H4q |", 480), std::invalid_argument);
    EXPECT_THROW(ParseChords("| G9:q |", 480), std::invalid_argument);
}

}  // namespace
}  // namespace songgen
