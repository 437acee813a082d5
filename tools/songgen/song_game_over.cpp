// The opening of "God Rest Ye Merry Gentlemen" (English, traditional), on
// oboe over strings and harp, turned at once to a full close on the minor
// tonic (B7 to E minor, the leading note rising). The close comes at 5.6 s
// and its chord is held, broadening, to 9.75 s: the game-over screen (8.3 s,
// longer on a busy machine) ends under it, never under a restart of the song.
#include "arrange.h"
#include "general_midi.h"
#include "songs.h"

namespace songgen {
namespace {

constexpr long kBar = 4 * kTicksPerQuarter;
constexpr double kTempo = 100;

constexpr const char* kMelody = R"(
  E4q | E4q B4q B4q A4q | G4q F#4q E4q D#4q | E4w)";

constexpr const char* kChords = R"(
  Em:q | Em:h Am:q D:q | C:q Am:q B7:h | Em:w)";

}  // namespace

Bytes GameOverSong() {
    Song song("God Rest Ye Merry Gentlemen");
    song.Meter(0, 4, 4);
    song.Tempo(0, kTempo);

    Part& oboe = song.AddPart({"oboe", 0, gm::kOboe, 115, 64, 70});
    Part& strings = song.AddPart({"strings", 1, gm::kStrings, 70, 84, 80});
    Part& harp = song.AddPart({"harp", 2, gm::kHarp, 80, 40, 80, true});
    Part& cello = song.AddPart({"cello", 3, gm::kCello, 84, 56, 70});
    Part& drums = song.AddPart({"percussion", kDrumChannel, 0, 95, 70, 90});

    const Line melody = ParseLine(kMelody, kBar);
    const std::vector<Chord> chords = ParseChords(kChords, kBar);
    const long end = Span(chords);
    const long closing = end - kBar;  // the last chord, a bar

    PlayLine(oboe, melody, 0, {78, 8, kBar, 0.95});
    Swell(oboe, 0, closing, closing, 90, 118);
    Expression(oboe, closing, 96);
    PlayPad(strings, chords, 0, 52, 3, 50);
    Swell(strings, 0, end, end, 70, 110);
    PlayArpeggio(harp, chords, 0, 40, kTicksPerQuarter, {0, 1, 2, 3}, 48);
    PlayBass(cello, chords, 0, 40, kTicksPerQuarter * 2, "R-", 64);
    PlayDrum(drums, 0, kTicksPerQuarter, gm::kTriangle, "x", kTicksPerQuarter, 56);
    PlayDrum(drums, closing, kBar / 2, gm::kTriangle, "x", kBar, 62);

    // Broadening into the cadence and on through its chord.
    song.Slow(closing - kBar / 2, kBar + kBar / 2, kTempo, 46);
    return song.Encode();
}

}  // namespace songgen
