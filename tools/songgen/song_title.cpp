// "Deck the Halls" (Welsh, traditional), twice: flute and glockenspiel in G,
// then a step up to A for trumpet and brass.
#include "arrange.h"
#include "general_midi.h"
#include "songs.h"

namespace songgen {
namespace {

// Plays one 16-bar verse in two keys with two line-ups, joined by short chord passages. Verse
// parses the text at the asked transposition, gives the tune to the lead, bells and inner voice of
// a Band, and calls Accompany for the rest; the prelude and the turn call Accompany directly.
// Sections start at bars 0, 2, 18, 19 and 35 counted from 0, which makes 36 bars, or about 69
// seconds at 126 quarters a minute.
constexpr long kBar = 4 * kTicksPerQuarter;
constexpr long kEighth = kTicksPerQuarter / 2;

constexpr const char* kMelody = R"(
  | D5q. C5e B4q A4q | G4q A4q B4q G4q | A4e B4e C5e A4e B4q. A4e | G4q F#4q G4h
  | D5q. C5e B4q A4q | G4q A4q B4q G4q | A4e B4e C5e A4e B4q. A4e | G4q F#4q G4h
  | A4q. B4e C5q A4q | B4q. C5e D5q A4q | B4e C#5e D5q E5e F#5e G5q | F#5q E5q D5h
  | D5q. C5e B4q A4q | G4q A4q B4q G4q | E5e E5e E5e E5e D5q. C5e | B4q A4q G4h |)";

constexpr const char* kChords = R"(
  | G:h. D7:q | G:q D7:q G:h | Am:h G:q D7:q | G:q D7:q G:h
  | G:h. D7:q | G:q D7:q G:h | Am:h G:q D7:q | G:q D7:q G:h
  | Am:h D7:h | G:h D:h | Em:h A7:h | D:q A7:q D:h
  | G:h. D7:q | G:q D7:q G:h | C:h G:q D7:q | G:q D7:q G:h |)";

constexpr const char* kPrelude = "| G:w | D7:w |";
constexpr const char* kTurn = "| E7:w |";  // leads into A
// Parsed without transposition, like kTurn, so both are written in the key they sound in. kMelody
// and kChords stay in G and are moved by Verse.
constexpr const char* kEnd = "| A:w |";

// Names the part that fills each role in a verse. The members are references to parts owned
// elsewhere, and they share one type, so the compiler will not notice two given in the wrong
// order.
struct Band {
    Part& lead;
    Part& bells;
    Part& inner;
    Part& pad;
    Part& comp;
    Part& bass;
    Part& drums;
};

// The chords, bass and light percussion under any stretch of the song.
void Accompany(Band& band, const std::vector<Chord>& chords, long at, bool full) {
    // The drums follow the length of the chords, so the same code serves the 2-bar prelude, the
    // 1-bar turn and the 16-bar verse.
    const long length = Span(chords);
    PlayPad(band.pad, chords, at, 55, 3, full ? 60 : 50);
    PlayComp(band.comp, chords, at, 57, 3, "..x...x.", kEighth, full ? 58 : 50);
    PlayBass(band.bass, chords, at, 31, kTicksPerQuarter, "R-5-", 88);
    PlayDrum(band.drums, at, length, gm::kJingleBell, "X-x-x-x-", kEighth, 44);
    PlayDrum(band.drums, at, length, gm::kBassDrum, "x...x...", kEighth, 46);
    if (full) PlayDrum(band.drums, at, length, gm::kClosedHat, ".x.x.x.x", kEighth, 34);
}

void Verse(Band& band, long at, int transpose, bool full) {
    // Tune and chords must move by the same number of semitones, since HarmonyBelow sets one
    // against the other.
    const Line melody = ParseLine(kMelody, kBar, transpose);
    const std::vector<Chord> chords = ParseChords(kChords, kBar, transpose);
    PlayLine(band.lead, melody, at, {full ? 96 : 90, 10, kBar, 0.9});
    Swell(band.lead, at, melody.length, 4 * kBar, 96, 122);
    PlayLine(band.bells, Shifted(melody, 12), at, {full ? 62 : 70, 8, kBar, 0.6});
    PlayLine(band.inner, HarmonyBelow(melody, chords, 55), at, {62, 6, kBar, 0.9});
    Accompany(band, chords, at, full);
    // Steps of four bars make the four-step pattern 16 bars long, exactly one verse.
    PlayDrum(band.drums, at, melody.length, gm::kTriangle, "x...", kBar * 4, 48);
}

}  // namespace

Bytes TitleSong() {
    Song song("Deck the Halls");
    song.Meter(0, 4, 4);
    song.Tempo(0, 126);

    // These references are kept while further parts are added, so the code counts on AddPart
    // leaving earlier parts where they are.
    Part& flute = song.AddPart({"flute", 0, gm::kFlute, 112, 64, 60});
    Part& glock = song.AddPart({"glockenspiel", 1, gm::kGlockenspiel, 95, 84, 60});
    Part& clarinet = song.AddPart({"clarinet", 2, gm::kClarinet, 95, 40, 60});
    Part& strings = song.AddPart({"strings", 3, gm::kStrings, 64, 88, 70});
    Part& piano = song.AddPart({"piano", 4, gm::kPiano, 70, 50, 50});
    Part& bass = song.AddPart({"bass", 5, gm::kAcousticBass, 100, 64, 30});
    Part& trumpet = song.AddPart({"trumpet", 6, gm::kTrumpet, 112, 64, 60});
    Part& horn = song.AddPart({"horn", 7, gm::kHorn, 82, 40, 60});
    Part& brass = song.AddPart({"brass", 8, gm::kBrass, 62, 80, 60});
    Part& drums = song.AddPart({"percussion", kDrumChannel, 0, 84, 64, 40});

    Band gentle{flute, glock, clarinet, strings, piano, bass, drums};
    // Shares glockenspiel, piano, bass and drums with the gentle band. The strings have no role
    // here, which leaves them free for the extra pad in the second verse.
    Band bright{trumpet, glock, horn, brass, piano, bass, drums};

    const std::vector<Chord> prelude = ParseChords(kPrelude, kBar);
    PlayArpeggio(glock, prelude, 0, 79, kEighth, {0, 1, 2, 3, 2, 1, 2, 1}, 66);
    Accompany(gentle, prelude, 0, false);

    const long first = Span(prelude);
    Verse(gentle, first, 0, false);

    // Verse returns no length, so its 16 bars are repeated here and again for the end; a change to
    // kChords has to reach both places.
    const long turn = first + 16 * kBar;
    const std::vector<Chord> turnChords = ParseChords(kTurn, kBar);
    PlayArpeggio(glock, turnChords, turn, 76, kEighth, {0, 1, 2, 3, 4, 3, 2, 1}, 66);
    Accompany(gentle, turnChords, turn, false);

    const long second = turn + kBar;
    PlayDrum(drums, second, kBar, gm::kCrash, "x", kBar, 62);
    Verse(bright, second, 2, true);
    // Transposed by 2 to match the verse it accompanies, from G to A.
    PlayPad(strings, ParseChords(kChords, kBar, 2), second, 62, 3, 48);

    const long end = second + 16 * kBar;
    const std::vector<Chord> endChord = ParseChords(kEnd, kBar);
    PlayPad(brass, endChord, end, 57, 4, 70);
    PlayPad(strings, endChord, end, 64, 3, 56);
    PlayBass(bass, endChord, end, 31, kBar, "R", 90);
    PlayLine(trumpet, ParseLine("| A4w |", kBar), end, {92, 0, kBar, 0.95});
    PlayLine(glock, ParseLine("| A5q C#6q E6q A6q |", kBar), end, {66, 0, kBar, 0.8});
    PlayDrum(drums, end, kBar, gm::kCrash, "x", kBar, 60);
    PlayDrum(drums, end, kBar, gm::kJingleBell, "Xxxx", kTicksPerQuarter, 46);
    return song.Encode();
}

}  // namespace songgen
