// Melodies and chord changes written as text, e.g. "| G4q. A4e G4q | E4h. |"
// and "| C:h. | G7:h. |". Bar lines are checked against the bar length, so a
// wrong duration is caught where it was written.
#pragma once

#include <string_view>
#include <vector>

namespace songgen {

struct Note {
    long start;  // ticks from the start of the line
    long length;
    int key;  // MIDI key number
};

struct Line {
    std::vector<Note> notes;
    long length = 0;  // where the line ends, rests included
};

struct Chord {
    long start;
    long length;
    std::vector<int> tones;  // pitch classes, root first
    int bass;                // pitch class of the bass note
};

// Tokens, separated by blanks:
//   note   pitch + duration, "C#5q.", "Bb3h"; several pitches joined by '+'
//          sound together: "C4+E4+G4w"
//   rest   "r" + duration, "rq"
//   bar    "|"; the first one fixes where bars start (so a pickup may precede
//          it), every later one must fall a whole number of bars after it
// Durations: w h q e s, each optionally dotted ("q."), tied with '~' ("h~e").
// Every key is moved by `transpose` semitones.
Line ParseLine(std::string_view text, long barTicks, int transpose = 0);

// Tokens "root[quality][/bass]:duration" and "|": "D7:q", "Em:h.", "D/F#:w".
// Qualities: (major) m 7 m7 maj7 dim sus4 6.
std::vector<Chord> ParseChords(std::string_view text, long barTicks, int transpose = 0);

// The notes (chords) that start in [from, to), still timed from the line's start.
Line Excerpt(const Line& line, long from, long to);
std::vector<Chord> Excerpt(const std::vector<Chord>& chords, long from, long to);

// The line moved by `semitones`.
Line Shifted(Line line, int semitones);

// The chord sounding at `tick`, or the last one after the end.
const Chord& ChordAt(const std::vector<Chord>& chords, long tick);

}  // namespace songgen
