// "Silent Night" (Gruber, 1818) told softly: flute over harp and strings,
// with celesta and clarinet joining for the second half.
#include "arrange.h"
#include "general_midi.h"
#include "songs.h"

namespace songgen {
namespace {

// Lays a carol out on a timeline of ticks counted from 0 and returns it encoded. Tune and chords
// are parsed from text against the bar length, and the spans of the chord lists fix where the
// verse and the coda begin. The Play calls put notes at those absolute ticks, so their order in
// the code need not follow time. At 81 quarters a minute the 27 bars (2 + 24 + 1) last 60 seconds,
// before the slowing at the end.
constexpr long kBar = 3 * kTicksPerQuarter;  // 6/8
constexpr double kTempo = 81;                // dotted quarter 54

// Each full bar must add up to three quarters or ParseLine throws: G4q. A4e G4q is 1.5 + 0.5 + 1.
constexpr const char* kMelody = R"(
  | G4q. A4e G4q | E4h.  | G4q. A4e G4q | E4h.  | D5h D5q | B4h.  | C5h C5q | G4h.
  | A4h A4q | C5q. B4e A4q | G4q. A4e G4q | E4h.  | A4h A4q | C5q. B4e A4q | G4q. A4e G4q | E4h.
  | D5h D5q | F5q. D5e B4q | C5h.  | E5h.  | C5q. G4e E4q | G4q. F4e D4q | C4h.  | C4h.  |)";

// 24 bars, as in the tune. The span of this list places the coda, so a bar added to one must be
// added to the other.
constexpr const char* kChords = R"(
  | C:h. | C:h. | C:h. | C:h. | G7:h. | G7:h. | C:h. | C:h.
  | F:h. | F:h. | C:h. | C:h. | F:h. | F:h. | C:h. | C:h.
  | G7:h. | G7:h. | C:h. | C:h. | C:h. | G7:h. | C:h. | C:h. |)";

constexpr const char* kPrelude = "| C:h. | G7:h. |";
constexpr const char* kCoda = "| C:h. |";

}  // namespace

Bytes IntroSong() {
    Song song("Silent Night");
    song.Meter(0, 6, 8);
    song.Tempo(0, kTempo);

    Part& flute = song.AddPart({"flute", 0, gm::kFlute, 115, 64, 70});
    Part& celesta = song.AddPart({"celesta", 1, gm::kCelesta, 105, 84, 80});
    Part& harp = song.AddPart({"harp", 2, gm::kHarp, 88, 44, 80, true});
    Part& strings = song.AddPart({"strings", 3, gm::kStrings, 66, 80, 90});
    Part& cello = song.AddPart({"cello", 4, gm::kCello, 80, 56, 70});
    Part& clarinet = song.AddPart({"clarinet", 5, gm::kClarinet, 70, 36, 70});
    Part& drums = song.AddPart({"percussion", kDrumChannel, 0, 95, 70, 90});

    const Line melody = ParseLine(kMelody, kBar);
    const std::vector<Chord> chords = ParseChords(kChords, kBar);
    const std::vector<Chord> prelude = ParseChords(kPrelude, kBar);
    const std::vector<Chord> coda = ParseChords(kCoda, kBar);
    const long verse = Span(prelude);
    // Falls on the second A4h A4q of the tune's middle row. It is a fixed count and does not
    // follow a change to the tune.
    const long half = 12 * kBar;
    const long coda_at = verse + Span(chords);
    const std::vector<int> rolling{0, 1, 2, 3, 2, 1};

    PlayArpeggio(harp, prelude, 0, 48, kTicksPerQuarter / 2, rolling, 62);
    PlayArpeggio(harp, chords, verse, 48, kTicksPerQuarter / 2, rolling, 50);
    PlayArpeggio(harp, coda, coda_at, 48, kTicksPerQuarter / 2, {0, 1, 2, 3, 4, 5}, 52);

    const Touch sung{78, 8, kBar, 0.96};
    PlayLine(flute, melody, verse, sung);
    Swell(flute, verse, Span(chords), 4 * kBar, 92, 120);
    // The excerpt starts at verse, not verse + half, so it relies on the notes keeping their
    // places in the tune.
    PlayLine(celesta, Shifted(Excerpt(melody, half, melody.length), 12), verse, {70, 6, kBar, 0.8});
    PlayLine(clarinet, HarmonyBelow(Excerpt(melody, half, melody.length), chords, 52), verse,
             {56, 6, kBar, 0.96});
    Swell(clarinet, verse + half, half, 4 * kBar, 85, 115);

    PlayPad(strings, chords, verse, 53, 3, 52);
    PlayPad(strings, coda, coda_at, 53, 3, 48);
    Swell(strings, verse, Span(chords), 4 * kBar, 70, 110);
    Expression(strings, coda_at, 90);
    PlayBass(cello, chords, verse, 36, kBar / 2, "R-", 62);
    PlayBass(cello, coda, coda_at, 36, kBar, "R", 58);

    PlayDrum(drums, verse, Span(chords), gm::kTriangle, "x...", kBar, 58);
    PlayDrum(drums, coda_at, kBar, gm::kTriangle, "x", kBar, 64);

    // Covers the last two bars of the verse and the one-bar coda; a longer coda needs a longer
    // span here.
    song.Slow(coda_at - 2 * kBar, 3 * kBar, kTempo, 60);
    return song.Encode();
}

}  // namespace songgen
