// The game's medley, about a hundred seconds before it starts again:
// "Jingle Bells" (Pierpont, 1857) in G, "Good King Wenceslas" (Piae
// Cantiones, 1582) in A, "We Wish You a Merry Christmas" (English,
// traditional) as a waltz in B flat. Each section brings its own
// instruments; a bar of turnaround leads from B flat back to the start in G.
#include "arrange.h"
#include "general_midi.h"
#include "songs.h"

namespace songgen {
namespace {

constexpr long kQuarter = kTicksPerQuarter;
constexpr long kEighth = kQuarter / 2;
constexpr long kBar = 4 * kQuarter;
constexpr long kWaltzBar = 3 * kQuarter;

constexpr const char* kJingleVerse = R"(
  | D4q B4q A4q G4q | D4h. D4e D4e | D4q B4q A4q G4q | E4w
  | E4q C5q B4q A4q | F#4w | D5q D5q C5q A4q | B4w
  | D4q B4q A4q G4q | D4w | D4q B4q A4q G4q | E4h. E4q
  | E4q C5q B4q A4q | D5q D5q D5q D5q | E5q D5q C5q A4q | G4h. rq |)";
constexpr const char* kJingleVerseChords = R"(
  | G:w | G:w | G:w | C:w | Am:w | D7:w | D7:w | G:w
  | G:w | G:w | G:w | C:w | Am:w | D7:w | C:h D7:h | G:w |)";

constexpr const char* kJingleChorus = R"(
  | B4q B4q B4h | B4q B4q B4h | B4q D5q G4q. A4e | B4w
  | C5q C5q C5q. C5e | C5q B4q B4q B4e B4e | B4q A4q A4q B4q | A4h D5h
  | B4q B4q B4h | B4q B4q B4h | B4q D5q G4q. A4e | B4w
  | C5q C5q C5q. C5e | C5q B4q B4q B4e B4e | D5q D5q C5q A4q | G4w |)";
constexpr const char* kJingleChorusChords = R"(
  | G:w | G:w | G:w | G:w | C:w | C:q G:h. | A7:w | D7:w
  | G:w | G:w | G:w | G:w | C:w | C:q G:h. | D7:w | G:w |)";

constexpr const char* kWenceslas = R"(
  | G4q G4q G4q A4q | G4q G4q D4h | E4q D4q E4q F#4q | G4h G4h
  | G4q G4q G4q A4q | G4q G4q D4h | E4q D4q E4q F#4q | G4h G4h
  | D5q C5q B4q A4q | B4q A4q G4h | E4q D4q E4q F#4q | G4h G4h
  | D4q D4q E4q F#4q | G4q G4q A4h | D5q C5q B4q A4q | G4h C5h | G4w |)";
constexpr const char* kWenceslasChords = R"(
  | G:w | Em:h D:h | C:q G:q C:q D:q | G:w
  | G:w | Em:h D:h | C:q G:q C:q D:q | G:w
  | G:q Am:q G:q D:q | G:q D:q G:h | C:q G:q C:q D:q | G:w
  | G:h C:q D:q | Em:h D:h | G:q Am:q G:q D:q | Em:h C:h | G:w |)";

constexpr const char* kWishes = R"(
  D4q | G4q G4e A4e G4e F#4e | E4q C4q E4q | A4q A4e B4e A4e G4e | F#4q D4q F#4q
  | B4q B4e C5e B4e A4e | G4q E4q D4e D4e | E4q A4q F#4q | G4h D4q
  | G4q G4q G4q | F#4h F#4q | G4q F#4q E4q | D4h A4q
  | B4q A4q G4q | D5q D4q D4e D4e | E4q A4q F#4q | G4h. |)";
constexpr const char* kWishesChords = R"(
  D:q | G:h. | C:h. | A7:h. | D:h. | B7:h. | Em:h. | C:q D7:h | G:h D:q
  | G:h. | D:h. | G:q D:q Em:q | D:h.
  | G:q D:q G:q | G:h. | C:q D7:h | G:h. |)";

struct Band {
    Part& flute;
    Part& clarinet;
    Part& trumpet;
    Part& glock;
    Part& horn;
    Part& oboe;
    Part& bassoon;
    Part& violin;
    Part& musicBox;
    Part& strings;
    Part& brass;
    Part& piano;
    Part& pizzicato;
    Part& bass;
    Part& bells;
    Part& drums;
};

Band MakeBand(Song& song) {
    return Band{
        song.AddPart({"flute", 0, gm::kFlute, 112, 64, 50}),
        song.AddPart({"clarinet", 1, gm::kClarinet, 95, 40, 50}),
        song.AddPart({"trumpet", 2, gm::kTrumpet, 112, 64, 50}),
        song.AddPart({"glockenspiel", 3, gm::kGlockenspiel, 95, 88, 60}),
        song.AddPart({"horn", 4, gm::kHorn, 84, 44, 60}),
        song.AddPart({"oboe", 5, gm::kOboe, 110, 64, 60}),
        song.AddPart({"bassoon", 6, gm::kBassoon, 84, 40, 50}),
        song.AddPart({"violin", 7, gm::kViolin, 108, 64, 60}),
        song.AddPart({"music box", 8, gm::kMusicBox, 90, 90, 60}),
        song.AddPart({"strings", 10, gm::kStrings, 64, 86, 70}),
        song.AddPart({"brass", 11, gm::kBrass, 90, 80, 50}),
        song.AddPart({"piano", 12, gm::kPiano, 90, 48, 40}),
        song.AddPart({"pizzicato", 13, gm::kPizzicato, 70, 36, 40}),
        song.AddPart({"bass", 14, gm::kAcousticBass, 96, 64, 20}),
        song.AddPart({"tubular bells", 15, gm::kTubularBells, 58, 96, 70}),
        song.AddPart({"percussion", kDrumChannel, 0, 84, 64, 30}),
    };
}

// Two bars of sleigh bells and chords before the first tune.
long Prelude(Band& band, long at) {
    const std::vector<Chord> chords = ParseChords("| G:w | D7:w |", kBar);
    PlayBass(band.bass, chords, at, 31, kQuarter, "R5", 88);
    PlayComp(band.piano, chords, at, 55, 3, ".x", kQuarter, 56);
    PlayDrum(band.drums, at, Span(chords), gm::kJingleBell, "X-x-x-x-", kEighth, 50);
    PlayDrum(band.drums, at, Span(chords), gm::kBassDrum, "x...x...", kEighth, 46);
    return at + Span(chords);
}

// The verse on flute over pizzicato strings: the sleigh on its way.
long JingleVerse(Band& band, long at) {
    const Line melody = ParseLine(kJingleVerse, kBar);
    const std::vector<Chord> chords = ParseChords(kJingleVerseChords, kBar);
    const long length = Span(chords);
    PlayLine(band.flute, melody, at, {92, 10, kBar, 0.85});
    Swell(band.flute, at, length, 4 * kBar, 98, 122);
    PlayComp(band.pizzicato, chords, at, 55, 3, ".x", kQuarter, 64);
    PlayBass(band.bass, chords, at, 31, kQuarter, "R5", 86);
    PlayDrum(band.drums, at, length, gm::kJingleBell, "X-x-x-x-", kEighth, 46);
    PlayDrum(band.drums, at, length, gm::kBassDrum, "x...x...", kEighth, 44);
    PlayDrum(band.drums, at, length, gm::kHighWood, "..x...x.", kEighth, 36);
    return at + length;
}

// The chorus, brighter: trumpet and glockenspiel, horn below, piano off-beats.
long JingleChorus(Band& band, long at) {
    const Line melody = ParseLine(kJingleChorus, kBar);
    const std::vector<Chord> chords = ParseChords(kJingleChorusChords, kBar);
    const long length = Span(chords);
    PlayLine(band.trumpet, melody, at, {92, 10, kBar, 0.85});
    Swell(band.trumpet, at, length, 4 * kBar, 100, 124);
    PlayLine(band.glock, Shifted(melody, 12), at, {64, 8, kBar, 0.5});
    PlayLine(band.horn, HarmonyBelow(melody, chords, 55), at, {64, 6, kBar, 0.85});
    PlayPad(band.strings, chords, at, 55, 3, 48);
    PlayComp(band.piano, chords, at, 57, 3, ".x", kEighth, 54);
    PlayBass(band.bass, chords, at, 31, kQuarter, "R5", 90);
    PlayDrum(band.drums, at, kBar, gm::kCrash, "x", kBar, 60);
    PlayDrum(band.drums, at, length, gm::kJingleBell, "X-x-X-x-", kEighth, 50);
    PlayDrum(band.drums, at, length, gm::kBassDrum, "x...x...", kEighth, 48);
    PlayDrum(band.drums, at, length, gm::kClosedHat, ".x.x.x.x", kEighth, 34);
    return at + length;
}

// One bar on the dominant of the next key, easing the tempo on the way.
long Turn(Band& band, Song& song, long at, const char* chordText, long bar, double from,
          double to) {
    const std::vector<Chord> chords = ParseChords(chordText, bar);
    PlayPad(band.strings, chords, at, 55, 4, 56);
    PlayArpeggio(band.glock, chords, at, 76, kEighth, {0, 1, 2, 3}, 60);
    PlayBass(band.bass, chords, at, 31, Span(chords), "R", 86);
    PlayDrum(band.drums, at, Span(chords), gm::kJingleBell, "x-", kEighth, 44);
    song.Slow(at, Span(chords), from, to);
    return at + Span(chords);
}

// Good King Wenceslas walks through the snow: oboe and bassoon with wood
// blocks first, then trumpet, horn and bells for the second half.
long Wenceslas(Band& band, long at) {
    constexpr int kToA = 2;
    const Line melody = ParseLine(kWenceslas, kBar, kToA);
    const std::vector<Chord> chords = ParseChords(kWenceslasChords, kBar, kToA);
    const Line harmony = HarmonyBelow(melody, chords, 52);
    const long half = 8 * kBar;
    const long length = Span(chords);

    PlayLine(band.oboe, Excerpt(melody, 0, half), at, {88, 10, kBar, 0.9});
    Swell(band.oboe, at, half, 4 * kBar, 96, 120);
    PlayLine(band.bassoon, Excerpt(harmony, 0, half), at, {66, 6, kBar, 0.9});
    PlayPad(band.strings, Excerpt(chords, 0, half), at, 52, 3, 50);
    PlayDrum(band.drums, at, half, gm::kHighWood, "x.-.", kQuarter, 46);
    PlayDrum(band.drums, at, half, gm::kLowWood, ".x.x", kQuarter, 40);
    PlayDrum(band.drums, at, half, gm::kTriangle, "x...", kBar, 40);

    PlayLine(band.trumpet, Excerpt(melody, half, length), at, {92, 10, kBar, 0.9});
    Swell(band.trumpet, at + half, length - half, 4 * kBar, 100, 124);
    PlayLine(band.horn, Excerpt(harmony, half, length), at, {68, 6, kBar, 0.9});
    PlayPad(band.brass, Excerpt(chords, half, length), at, 52, 3, 56);
    PlayBass(band.bells, Excerpt(chords, half, length), at, 62, kBar, "R", 62);
    PlayDrum(band.drums, at + half, kBar, gm::kCrash, "x", kBar, 58);
    PlayDrum(band.drums, at + half, length - half, gm::kJingleBell, "Xxxx", kQuarter, 44);
    PlayDrum(band.drums, at + half, length - half, gm::kBassDrum, "x.x.", kQuarter, 44);

    PlayBass(band.bass, chords, at, 33, kQuarter, "R-5-", 88);
    return at + length;
}

// We Wish You a Merry Christmas as a waltz: violin and music box over
// oom-pah-pah, brass and glockenspiel joining for the second half.
long Wishes(Band& band, long at) {
    constexpr int kToBFlat = 3;
    const Line melody = ParseLine(kWishes, kWaltzBar, kToBFlat);
    const std::vector<Chord> chords = ParseChords(kWishesChords, kWaltzBar, kToBFlat);
    const long half = kQuarter + 8 * kWaltzBar;  // the pickup and eight bars
    const long length = Span(chords);

    PlayLine(band.violin, melody, at, {90, 10, kWaltzBar, 0.9});
    Swell(band.violin, at, length, 4 * kWaltzBar, 98, 122);
    PlayLine(band.musicBox, Shifted(Excerpt(melody, 0, half), 12), at, {62, 6, kWaltzBar, 0.6});
    PlayLine(band.glock, Shifted(Excerpt(melody, half, length), 12), at, {60, 6, kWaltzBar, 0.5});
    PlayLine(band.clarinet, HarmonyBelow(melody, chords, 55), at, {62, 6, kWaltzBar, 0.9});
    PlayPad(band.brass, Excerpt(chords, half, length), at, 53, 3, 50);
    PlayComp(band.piano, chords, at, 55, 3, "..x.x.", kEighth, 56);
    PlayBass(band.bass, chords, at, 31, kQuarter, "R..", 90);
    PlayDrum(band.drums, at + kQuarter, length - kQuarter, gm::kJingleBell, "Xxx", kQuarter, 46);
    PlayDrum(band.drums, at + kQuarter, length - kQuarter, gm::kTriangle, "x...........", kQuarter,
             40);
    PlayDrum(band.drums, at + kQuarter, length - kQuarter, gm::kBassDrum, "x..", kQuarter, 42);
    return at + length;
}

// One bar back in common time, at full pace, from B flat to the dominant of
// G (E flat, then D7, the trumpet leading up to the G of the start), the
// sleigh bells running on: the restart follows as the next bar would.
long Turnaround(Band& band, Song& song, long at) {
    // The music loop restarts the song on the tick after its last event, about
    // 20 ms late on average: the last notes let go that much early, so the
    // start falls on the beat.
    constexpr long kEarly = 27;
    std::vector<Chord> chords = ParseChords("| Eb:h D7:h |", kBar);
    chords.back().length -= kEarly;
    const Line lead = ParseLine("| Bb4q G4q A4q F#4q |", kBar);
    song.Meter(at, 4, 4);
    PlayLine(band.trumpet, lead, at, {88, 6, kBar, 0.85});
    PlayPad(band.strings, chords, at, 55, 4, 58);
    PlayArpeggio(band.glock, chords, at, 76, kEighth, {0, 1, 2, 3}, 58);
    PlayComp(band.piano, chords, at, 57, 3, ".x", kQuarter, 54);
    PlayBass(band.bass, chords, at, 31, kQuarter, "R5", 88);
    PlayDrum(band.drums, at, Span(chords), gm::kJingleBell, "X-x-x-x-", kEighth, 48);
    PlayDrum(band.drums, at, Span(chords), gm::kBassDrum, "x...x...", kEighth, 46);
    return at + Span(chords) + kEarly;
}

}  // namespace

Bytes GameSong() {
    Song song("Christmas Medley");
    Band band = MakeBand(song);

    song.Meter(0, 4, 4);
    song.Tempo(0, 168);
    long now = Prelude(band, 0);
    now = JingleVerse(band, now);
    now = JingleChorus(band, now);
    now = Turn(band, song, now, "| E7:w |", kBar, 168, 132);
    now = Wenceslas(band, now);
    song.Meter(now, 3, 4);
    // Two beats on the new dominant; the waltz's pickup fills the bar.
    now = Turn(band, song, now, "F7:h", kWaltzBar, 132, 168);
    now = Wishes(band, now);
    Turnaround(band, song, now);
    return song.Encode();
}

}  // namespace songgen
