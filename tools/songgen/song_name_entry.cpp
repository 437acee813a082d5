// "Joy to the World" (Mason, 1839, after Handel): a brass fanfare, the tune
// on trumpets with bells, then again on strings, choir and glockenspiel.
#include "arrange.h"
#include "general_midi.h"
#include "songs.h"

namespace songgen {
namespace {

// Builds a 44-bar song: a 4-bar fanfare, a 19-bar verse played twice with different leads, and a
// 2-bar close. Each section starts where the one before it ends, reckoned from the spans of the
// chord lists and not from the melodies. Bass, bells and one shared drum rhythm run under both
// verses. At 108 quarters a minute the whole lasts about 49 seconds.
constexpr long kBar = 2 * kTicksPerQuarter;  // 2/4
constexpr long kEighth = kTicksPerQuarter / 2;

// Each bar must fill two quarters: D5q C#5e. B4s is 1 + 0.75 + 0.25. The leading bar line matters,
// because notes ahead of the first one count as a pickup and may fall short without an error.
constexpr const char* kMelody = R"(
  | D5q C#5e. B4s | A4q. G4e | F#4q E4q | D4q. A4e | B4q. B4e | C#5q. C#5e | D5q. D5e
  | D5e C#5e B4e A4e | A4e. G4s F#4e D5e | D5e C#5e B4e A4e | A4e. G4s F#4e F#4e
  | F#4e F#4e F#4e F#4s G4s | A4q. G4s F#4s | E4e E4e E4e E4s F#4s | G4q. F#4s E4s
  | D4e D5q B4e | A4e. G4s F#4e G4e | F#4q E4q | D4h |)";

constexpr const char* kChords = R"(
  | D:q A/C#:q | D:q. G:e | D:q A7:q | D:h | G:h | A:h | D:h
  | D:q G:q | D:h | D:q G:q | D:h
  | D:h | D:q A7:q | A7:h | A7:h
  | D:q G:q | D/A:q A7:q | D/A:q A7:q | D:h |)";

constexpr const char* kFanfare = "| D5e A4e D5e F#5e | G5q. F#5e | E5e C#5e A4e E5e | D5h |";
constexpr const char* kFanfareChords = "| D:h | G:h | A7:h | D:h |";
constexpr const char* kEnd = "| D:h | D:h |";

}  // namespace

Bytes NameEntrySong() {
    Song song("Joy to the World");
    song.Meter(0, 2, 4);
    song.Tempo(0, 108);

    Part& trumpet = song.AddPart({"trumpet", 0, gm::kTrumpet, 112, 64, 60});
    Part& horn = song.AddPart({"horn", 1, gm::kHorn, 84, 44, 60});
    Part& brass = song.AddPart({"brass", 2, gm::kBrass, 90, 84, 60});
    Part& bass = song.AddPart({"bass", 3, gm::kAcousticBass, 100, 60, 30});
    Part& bells = song.AddPart({"bells", 4, gm::kTubularBells, 80, 90, 80});
    Part& violins = song.AddPart({"violins", 5, gm::kStrings, 88, 64, 70});
    Part& choir = song.AddPart({"choir", 6, gm::kChoir, 90, 76, 80});
    Part& glock = song.AddPart({"glockenspiel", 7, gm::kGlockenspiel, 95, 90, 60});
    Part& piano = song.AddPart({"piano", 8, gm::kPiano, 95, 40, 50, true});
    Part& drums = song.AddPart({"percussion", kDrumChannel, 0, 84, 64, 40});

    const Line melody = ParseLine(kMelody, kBar);
    const std::vector<Chord> chords = ParseChords(kChords, kBar);
    // Worked out once from the untransposed tune and given to the horn in both verses.
    const Line harmony = HarmonyBelow(melody, chords, 55);
    const long verse = Span(chords);
    // Each pattern has four eighth-note steps, one 2/4 bar, so it stays in line with the bars in
    // every section that starts on a bar line.
    const auto rhythm = [&](long at, long length) {
        PlayDrum(drums, at, length, gm::kJingleBell, "X-x-", kEighth, 44);
        PlayDrum(drums, at, length, gm::kBassDrum, "x...", kEighth, 50);
        PlayDrum(drums, at, length, gm::kClosedHat, ".-.-", kEighth, 40);
    };

    const std::vector<Chord> fanfareChords = ParseChords(kFanfareChords, kBar);
    PlayLine(trumpet, ParseLine(kFanfare, kBar), 0, {96, 10, kBar, 0.85});
    PlayComp(brass, fanfareChords, 0, 54, 4, "X.x.", kEighth, 70);
    PlayBass(bass, fanfareChords, 0, 33, kTicksPerQuarter, "R5", 88);
    // Length and step are both one bar, so the pattern is stepped through once and gives a single
    // crash.
    PlayDrum(drums, 0, kBar, gm::kCrash, "x", kBar, 60);
    rhythm(0, Span(fanfareChords));

    const long first = Span(fanfareChords);
    PlayLine(trumpet, melody, first, {94, 10, kBar, 0.88});
    // The 19 bars hold two spans of eight, with three bars left over.
    Swell(trumpet, first, verse, 8 * kBar, 98, 122);
    PlayLine(horn, harmony, first, {66, 6, kBar, 0.9});
    PlayPad(brass, chords, first, 50, 3, 54);
    PlayBass(bass, chords, first, 33, kTicksPerQuarter, "R5", 84);
    // PlayBass also serves the bells: one step a bar, against a step every quarter for the bass.
    PlayBass(bells, chords, first, 62, kBar, "R", 64);
    PlayDrum(drums, first, kBar, gm::kCrash, "x", kBar, 56);
    rhythm(first, verse);

    const long second = first + verse;
    PlayLine(violins, melody, second, {92, 10, kBar, 0.95});
    Swell(violins, second, verse, 8 * kBar, 98, 124);
    PlayLine(glock, Shifted(melody, 12), second, {64, 8, kBar, 0.6});
    PlayLine(horn, harmony, second, {62, 6, kBar, 0.9});
    PlayPad(choir, chords, second, 55, 3, 58);
    PlayArpeggio(piano, chords, second, 50, kEighth, {0, 1, 2, 3}, 54);
    PlayBass(bass, chords, second, 33, kTicksPerQuarter, "R5", 80);
    PlayBass(bells, chords, second, 62, kBar, "R", 60);
    PlayDrum(drums, second, kBar, gm::kCrash, "x", kBar, 56);
    rhythm(second, verse);

    const long end = second + verse;
    const std::vector<Chord> endChords = ParseChords(kEnd, kBar);
    PlayPad(brass, endChords, end, 50, 4, 68);
    // A whole note is four quarters, twice kBar, so this chord and the trumpet's line below are
    // parsed with a doubled bar; against kBar they would be rejected. The tie in D5h~h makes one
    // note that lasts both bars.
    PlayPad(choir, ParseChords("| D:w |", 2 * kBar), end, 57, 3, 60);
    PlayLine(trumpet, ParseLine("| D5h~h |", 2 * kBar), end, {94, 0, kBar, 0.95});
    PlayLine(bells, ParseLine("| D5q A4q | D4h |", kBar), end, {70, 0, kBar, 1.0});
    PlayBass(bass, endChords, end, 33, kBar, "R", 86);
    PlayDrum(drums, end, 2 * kBar, gm::kCrash, "x", 2 * kBar, 62);
    // Eight eighth-note steps, exactly the two closing bars.
    PlayDrum(drums, end, 2 * kBar, gm::kJingleBell, "XxXxx...", kEighth, 44);
    return song.Encode();
}

}  // namespace songgen
