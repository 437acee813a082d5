// The first phrase of "God Rest Ye Merry Gentlemen" (English, traditional),
// slow, on oboe over strings and harp, closing on the minor tonic.
#include "arrange.h"
#include "general_midi.h"
#include "songs.h"

namespace songgen {
namespace {

constexpr long kBar = 4 * kTicksPerQuarter;
constexpr double kTempo = 84;

constexpr const char* kMelody = R"(
  E4q | E4q B4q B4q A4q | G4q F#4q E4q D4q | E4q F#4q G4q A4q | B4h. rq
  | G4q F#4q E4q D#4q | E4w |)";

constexpr const char* kChords = R"(
  Em:q | Em:h. D:q | C:q B7:q Em:q D:q | C:q D:q Em:q Am:q | B7:w
  | C:q D:q B7:h | Em:w |)";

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
  const long lastBar = end - kBar;

  PlayLine(oboe, melody, 0, {78, 8, kBar, 0.95});
  Swell(oboe, 0, lastBar, lastBar, 90, 118);
  Expression(oboe, lastBar, 96);
  PlayPad(strings, chords, 0, 52, 3, 50);
  Swell(strings, 0, end, end, 70, 110);
  PlayArpeggio(harp, chords, 0, 40, kTicksPerQuarter, {0, 1, 2, 3}, 48);
  PlayBass(cello, chords, 0, 40, kTicksPerQuarter * 2, "R-", 64);
  PlayDrum(drums, 0, kTicksPerQuarter, gm::kTriangle, "x", kTicksPerQuarter, 56);
  PlayDrum(drums, lastBar, kBar, gm::kTriangle, "x", kBar, 62);

  song.Slow(lastBar - kBar, 2 * kBar, kTempo, 60);
  return song.Encode();
}

}  // namespace songgen
