/*
 * Turns melodies, chords and step patterns into notes and controller changes on a part's track.
 * Pads, arpeggios and comped chords get their keys from Voice, which is handed the keys played
 * before so that the voices move little; the bass picks single keys through BassKey. Times inside
 * lines and chords are relative, and `at` is added only when an event is written. Outside the
 * pads, velocities vary by a fixed cycle over the note or step index, so the same input gives the
 * same song. Chord lists must run in time order, since Span reads only the last one.
 */
#include "arrange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace songgen {
namespace {

// Small fixed unevenness, so repeated notes do not sound machine-made.
int Unevenness(std::size_t index) { return static_cast<int>(index * 37 % 7) - 3; }

// Never less than one tick, because MidiTrack::Note throws on a length of zero.
long Gated(long length, double gate) {
    return std::max(1L, std::lround(static_cast<double>(length) * gate));
}

// The lowest key of `pitchClass` at or above `low`.
int KeyAbove(int pitchClass, int low) {
    // Climbs at most 11 semitones: class 0 from 50 gives 60. `pitchClass` must lie in 0 to 11, or
    // no key ever matches. The double remainder keeps keys below zero in that range too.
    int key = low;
    while (((key % 12) + 12) % 12 != pitchClass) ++key;
    return key;
}

bool IsChordTone(const Chord& chord, int key) {
    return std::find(chord.tones.begin(), chord.tones.end(), key % 12) != chord.tones.end();
}

// A close-position voicing starting on tone `inversion`, stacked upwards.
std::vector<int> Stack(const Chord& chord, int low, int voices, std::size_t inversion) {
    std::vector<int> keys;
    int key = KeyAbove(chord.tones[inversion], low);
    // Each voice takes the next chord tone above the one before, and the tones wrap round, so
    // extra voices double the chord an octave up. Tones 0, 4, 7 from 48 with inversion 1 give 52,
    // 55, 60.
    for (int voice = 0; voice < voices; ++voice) {
        keys.push_back(key);
        const int next = chord.tones[(inversion + voice + 1) % chord.tones.size()];
        key = KeyAbove(next, key + 1);
    }
    return keys;
}

int Distance(const std::vector<int>& a, const std::vector<int>& b) {
    int total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) total += std::abs(a[i] - b[i]);
    return total;
}

// Of all inversions within an octave of `low`, the one nearest `previous`
// (or the lowest when there is none).
std::vector<int> Voice(const Chord& chord, int low, int voices, const std::vector<int>& previous) {
    std::vector<int> best;
    int bestDistance = 0;
    for (std::size_t inversion = 0; inversion < chord.tones.size(); ++inversion) {
        std::vector<int> keys = Stack(chord, low, voices, inversion);
        // With no earlier chord of the same size, the bottom key serves as the distance, so the
        // lowest voicing wins. On a tie the earlier inversion stays.
        const int distance = previous.size() == keys.size() ? Distance(keys, previous) : keys[0];
        if (best.empty() || distance < bestDistance) {
            best = std::move(keys);
            bestDistance = distance;
        }
    }
    return best;
}

// Lifts the pedal at a chord change and puts it down again just after.
void Repedal(Part& part, long tick) {
    // The lift shares its tick with the new chord's notes, and Encode puts controls ahead of
    // note-ons, so the old chord is damped first. The pedal returns 10 ticks later and catches the
    // new notes if they are still held.
    if (!part.pedal) return;
    part.track.Control(tick, part.channel, 64, 0);
    part.track.Control(tick + 10, part.channel, 64, 127);
}

void ReleasePedal(Part& part, long tick) {
    if (part.pedal) part.track.Control(tick, part.channel, 64, 0);
}

int BassKey(const Chord& chord, char degree, int low) {
    const int bass = KeyAbove(chord.bass, low);
    switch (degree) {
        case 'R': return bass;
        case '8': return bass + 12;
        // Prefers the fifth under the bass note, unless seven semitones down would pass `low`. For
        // tones 0, 4, 7 on bass 0, a `low` of 28 gives bass 36 and fifth 31, while a `low` of 36
        // gives fifth 43.
        case '5': return KeyAbove(chord.tones[2], bass - 7 < low ? bass : bass - 7);
        case '3': return KeyAbove(chord.tones[1], bass);
        default: throw std::invalid_argument("bad bass pattern");
    }
}

}  // namespace

// The end of the last chord counted from tick 0, so a list that starts late includes the time
// before its first chord.
long Span(const std::vector<Chord>& chords) {
    return chords.empty() ? 0 : chords.back().start + chords.back().length;
}

void PlayLine(Part& part, const Line& line, long at, const Touch& touch) {
    for (std::size_t i = 0; i < line.notes.size(); ++i) {
        const Note& note = line.notes[i];
        // Judged in the line's own time, without `at`, so the accents fall on the song's bars only
        // if the line is placed on a bar line.
        const bool downbeat = note.start % touch.bar == 0;
        const int velocity = touch.velocity + (downbeat ? touch.accent : 0) + Unevenness(i);
        part.track.Note(at + note.start, Gated(note.length, touch.gate), part.channel, note.key,
                        velocity);
    }
}

Line HarmonyBelow(const Line& melody, const std::vector<Chord>& chords, int lowest) {
    Line harmony{{}, melody.length};
    for (const Note& note : melody.notes) {
        const Chord& chord = ChordAt(chords, note.start);
        // The search starts three semitones down and walks lower: under 72 with tones 0, 4, 7 it
        // tries 69 and 68, then takes 67.
        int key = note.key - 3;
        while (key > lowest && !IsChordTone(chord, key)) --key;
        // Happens only when the melody note is less than three semitones above `lowest`; that note
        // then gets no second voice.
        if (key < lowest) continue;
        harmony.notes.push_back({note.start, note.length, key});
    }
    return harmony;
}

void PlayPad(Part& part, const std::vector<Chord>& chords, long at, int low, int voices,
             int velocity) {
    std::vector<int> keys;
    for (const Chord& chord : chords) {
        keys = Voice(chord, low, voices, keys);
        Repedal(part, at + chord.start);
        for (int key : keys)
            part.track.Note(at + chord.start, chord.length, part.channel, key, velocity);
    }
    ReleasePedal(part, at + Span(chords));
}

void PlayArpeggio(Part& part, const std::vector<Chord>& chords, long at, int low, long step,
                  const std::vector<int>& order, int velocity) {
    // Just enough voices for the highest index in `order`, so every lookup below stays in range:
    // 0, 1, 2, 1 needs three. `order` must not be empty.
    const int voices = 1 + *std::max_element(order.begin(), order.end());
    std::vector<int> keys;
    for (const Chord& chord : chords) {
        keys = Voice(chord, low, voices, keys);
        Repedal(part, at + chord.start);
        for (long t = 0, i = 0; t < chord.length; t += step, ++i) {
            const int key = keys[order[i % order.size()]];
            const int lift = i % order.size() == 0 ? 8 : 0;
            // Notes ring for two steps and overlap the next one, but are cut at the chord's end so
            // that they don't sound into the next harmony. With step 240 and a chord of 960, the
            // note at 720 lasts 240.
            part.track.Note(at + chord.start + t, std::min(step * 2, chord.length - t),
                            part.channel, key, velocity + lift + Unevenness(i));
        }
    }
    ReleasePedal(part, at + Span(chords));
}

void PlayBass(Part& part, const std::vector<Chord>& chords, long at, int low, long step,
              std::string_view pattern, int velocity) {
    // Runs on across chords, so the unevenness doesn't restart with the pattern.
    std::size_t count = 0;
    for (const Chord& chord : chords) {
        long start = -1;
        long length = 0;
        int key = 0;
        // A note can't be written when it is struck, since later '-' steps may lengthen it. It
        // waits in `start`, `length` and `key` until a new note, a rest or the chord's end flushes
        // it; a `start` of -1 means none is waiting. "R--5" at step 240 writes the root with 720
        // gated to 648, then the fifth with 240 gated to 216.
        const auto flush = [&] {
            if (start >= 0)
                part.track.Note(at + start, Gated(length, 0.9), part.channel, key,
                                velocity + Unevenness(count++));
            start = -1;
        };
        for (long t = 0, i = 0; t < chord.length; t += step, ++i) {
            const char c = pattern[i % pattern.size()];
            const long stepLength = std::min(step, chord.length - t);
            if (c == '-') {
                // After a rest this has no effect, because the next struck note sets the length
                // afresh.
                length += stepLength;
                continue;
            }
            flush();
            if (c == '.') continue;
            start = chord.start + t;
            length = stepLength;
            key = BassKey(chord, c, low);
        }
        // Ends the note with its chord, so a '-' at the start of the next chord can't hold it
        // over.
        flush();
    }
}

void PlayComp(Part& part, const std::vector<Chord>& chords, long at, int low, int voices,
              std::string_view pattern, long step, int velocity) {
    std::vector<int> keys;
    if (chords.empty()) return;
    const long end = Span(chords);
    // Steps count from the song's bar lines, wherever the chords begin.
    for (long i = chords.front().start / step, t = i * step; t < end; t += step, ++i) {
        const char c = pattern[i % pattern.size()];
        if (c != 'x' && c != 'X') continue;
        // Only struck steps move the voicing on. While the chord stays the same, its last voicing
        // is at distance 0 and is chosen again.
        keys = Voice(ChordAt(chords, t), low, voices, keys);
        for (int key : keys)
            part.track.Note(at + t, Gated(step, 0.8), part.channel, key,
                            velocity + (c == 'X' ? 12 : 0) + Unevenness(i));
    }
}

void PlayDrum(Part& part, long at, long length, int key, std::string_view pattern, long step,
              int velocity) {
    for (long t = 0, i = 0; t < length; t += step, ++i) {
        const char c = pattern[i % pattern.size()];
        if (c == '.') continue;
        // Characters other than 'X', '-' and '.' play at the plain velocity.
        const int lift = c == 'X' ? 20 : c == '-' ? -15 : 0;
        part.track.Note(at + t, std::min(step, length - t), part.channel, key,
                        velocity + lift + Unevenness(i));
    }
}

void Swell(Part& part, long at, long length, long phrase, int low, int high) {
    constexpr long kStep = kTicksPerQuarter / 2;
    // Half a sine wave per phrase: from 60 to 100, a quarter of the way in gives 88. Nothing is
    // written at `length` itself, so the last value holds until another control changes it.
    for (long t = 0; t < length; t += kStep) {
        const double phase = static_cast<double>(t % phrase) / static_cast<double>(phrase);
        const double rise = std::sin(std::numbers::pi * phase);
        part.track.Control(at + t, part.channel, 11,
                           static_cast<int>(std::lround(low + (high - low) * rise)));
    }
}

void Expression(Part& part, long at, int value) { part.track.Control(at, part.channel, 11, value); }

}  // namespace songgen
