// The ways a part can play: a tune, chords held or broken, a bass line,
// off-beat chords, a drum pattern, and swells of expression over phrases.
#pragma once

#include <string_view>
#include <vector>

#include "notation.h"
#include "song.h"

namespace songgen {

struct Touch {
    int velocity;
    int accent = 10;  // added on the first beat of each bar
    long bar = 4 * kTicksPerQuarter;
    double gate = 0.92;  // part of each note that sounds; the rest is breath
};

// Plays a line from tick `at`, louder on downbeats and a touch uneven.
void PlayLine(Part& part, const Line& line, long at, const Touch& touch);

// A second voice under the melody: for every note the highest chord tone at
// least a minor third below it, never lower than `lowest`.
Line HarmonyBelow(const Line& melody, const std::vector<Chord>& chords, int lowest);

// Chords held for their whole length, `voices` notes from `low` upwards,
// each voice moving as little as it can from one chord to the next.
void PlayPad(Part& part, const std::vector<Chord>& chords, long at, int low, int voices,
             int velocity);

// Broken chords, one note per `step`; `order` picks voices of the chord
// (0 = lowest) in turn, starting again at every chord.
void PlayArpeggio(Part& part, const std::vector<Chord>& chords, long at, int low, long step,
                  const std::vector<int>& order, int velocity);

// A bass line, one `pattern` character per `step` from each chord's start:
// 'R' root (or the slash bass), '5' fifth, '3' third, '8' octave,
// '-' holds the note before, '.' rests.
void PlayBass(Part& part, const std::vector<Chord>& chords, long at, int low, long step,
              std::string_view pattern, int velocity);

// Short chords on the steps of `pattern` marked 'x' (or 'X', accented),
// the pattern running from `at` on.
void PlayComp(Part& part, const std::vector<Chord>& chords, long at, int low, int voices,
              std::string_view pattern, long step, int velocity);

// One drum over `length` ticks: 'X' accent, 'x' normal, '-' soft, '.' nothing.
void PlayDrum(Part& part, long at, long length, int key, std::string_view pattern, long step,
              int velocity);

// Expression (controller 11) rising to `high` in the middle of each phrase
// and falling back to `low` at its ends.
void Swell(Part& part, long at, long length, long phrase, int low, int high);

// Sets expression for everything from `at` on.
void Expression(Part& part, long at, int value);

// Length of a run of chords.
long Span(const std::vector<Chord>& chords);

}  // namespace songgen
