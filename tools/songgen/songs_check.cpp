// Reads back the five generated song files and checks what the music player
// and the music loop rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "midi_reader.h"
#include "platform/files/data_files.h"

namespace songgen {
namespace {

MidiFileData ReadSong(tinsel::Song song) {
    return ReadMidiFile(std::string(TINSEL_SONGS_DIR) + "/" + tinsel::SongFile(song));
}

MidiFileData ReadSong(int song) { return ReadSong(tinsel::Song{song}); }

// The high four bits of the status give the kind and the low four the channel, so 0x93 is a
// note-on on channel 3. A note-on with velocity 0 counts as a note-off in MIDI.
bool IsNoteOn(const MidiMessage& m) { return (m.status & 0xF0) == 0x90 && m.data2 > 0; }
bool IsNoteOff(const MidiMessage& m) {
    return (m.status & 0xF0) == 0x80 || ((m.status & 0xF0) == 0x90 && m.data2 == 0);
}
bool IsEndOfTrack(const MidiMessage& m) { return m.status == 0xFF && m.data1 == 0x2F; }

// Takes only the last message of each track, which relies on messages being in tick order. Gives 0
// when there are none.
long LastTick(const MidiFileData& file) {
    long last = 0;
    for (const MidiTrackData& track : file.tracks)
        if (!track.messages.empty()) last = std::max(last, track.messages.back().tick);
    return last;
}

long LastNoteOnTick(const MidiFileData& file) {
    long last = 0;
    for (const MidiTrackData& track : file.tracks)
        for (const MidiMessage& m : track.messages)
            if (IsNoteOn(m)) last = std::max(last, m.tick);
    return last;
}

class SongFile : public testing::TestWithParam<int> {
protected:
    // Read afresh for each test, as googletest builds a new fixture every time.
    MidiFileData file_ = ReadSong(GetParam());
};

TEST_P(SongFile, IsTypeOneWithConductorAndParts) {
    EXPECT_EQ(file_.format, 1);
    EXPECT_GE(file_.tracks.size(), 3u);
    EXPECT_GT(file_.division, 0);
    // A set top bit would turn the field into frames per second and ticks per frame.
    EXPECT_EQ(file_.division & 0x8000, 0) << "ticks per quarter, not SMPTE time";
}

TEST_P(SongFile, EveryTrackEndsWithOneEndOfTrack) {
    for (std::size_t t = 0; t < file_.tracks.size(); ++t) {
        const auto& messages = file_.tracks[t].messages;
        // Must stop the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(messages.empty()) << "track " << t;
        EXPECT_TRUE(IsEndOfTrack(messages.back())) << "track " << t;
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(), IsEndOfTrack), 1)
            << "track " << t;
    }
}

TEST_P(SongFile, EveryNoteOnIsMatchedByANoteOff) {
    for (std::size_t t = 0; t < file_.tracks.size(); ++t) {
        // Kept per track, so a note has to be closed in the track that opened it. A key not seen
        // yet reads as 0.
        std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> open notes
        for (const MidiMessage& m : file_.tracks[t].messages) {
            const std::pair<int, int> key{m.status & 0x0F, m.data1};
            if (IsNoteOn(m)) {
                // Two open strikes of one key would be ambiguous: a note-off names only channel
                // and key, not which strike it ends.
                EXPECT_EQ(sounding[key], 0)
                    << "key " << key.second << " struck again while sounding, track " << t
                    << " tick " << m.tick;
                ++sounding[key];
            } else if (IsNoteOff(m)) {
                EXPECT_GT(sounding[key], 0)
                    << "note-off without note-on, track " << t << " tick " << m.tick;
                --sounding[key];
            }
        }
        for (const auto& [key, open] : sounding)
            EXPECT_EQ(open, 0) << "stuck note: channel " << key.first << " key " << key.second
                               << ", track " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(AllSongs, SongFile, testing::Range(0, tinsel::SongCount));

TEST(Songs, DrumsPlayInAtLeastThreeSongs) {
    int withDrums = 0;
    for (int song = 0; song < tinsel::SongCount; ++song) {
        bool drums = false;
        // Binding the loop to a member of the returned temporary keeps the whole temporary alive
        // until the loop ends.
        for (const MidiTrackData& track : ReadSong(song).tracks)
            for (const MidiMessage& m : track.messages)
                drums |= IsNoteOn(m) && (m.status & 0x0F) == 9;
        // Channel 9, counted from 0, is the percussion channel of General MIDI.
        withDrums += drums ? 1 : 0;
    }
    EXPECT_GE(withDrums, 3);
}

TEST(Songs, GameSongLastsLongAndEndsRightAfterItsFinalChord) {
    const MidiFileData game = ReadSong(tinsel::Song::Game);
    const double end = SecondsAt(game, LastTick(game));
    EXPECT_GE(end, 90.0);
    // The music loop restarts the song a tick after it ends: a long silent
    // tail would be heard as a gap.
    EXPECT_LE(end - SecondsAt(game, LastNoteOnTick(game)), 1.5);
}

// The game-over screen lasts 250 ticks (8.3 s at the game's pace): the song
// plays on past it, with a margin for a slower pace, so that the music loop
// never starts it again there; and it sounds to its end, no silent stretch.
TEST(Songs, GameOverSongOutlastsItsScreen) {
    const MidiFileData gameOver = ReadSong(tinsel::Song::GameOver);
    const double end = SecondsAt(gameOver, LastTick(gameOver));
    EXPECT_GE(end, 8.6);
    EXPECT_LE(end - SecondsAt(gameOver, LastNoteOnTick(gameOver)), 1.5);
}

}  // namespace
}  // namespace songgen
