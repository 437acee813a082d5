// A stretch of a recording against a reference of the same music: where in
// the reference it sits, and at what gain it was played. The game plays a
// song's render sample for sample, so the recording of the music is the
// render scaled by its volume, with whatever else sounded added.
#pragma once

#include <cstdint>

#include "loudness.h"

namespace loudness {

struct Gain {
    int64_t offset;  // the frame of the reference the stretch starts on
    double db;       // the least-squares gain of the reference into the stretch
    // How alike they are, 0..1: the correlation at that offset; 1 for the
    // reference alone, scaled.
    double match;
};

// Finds `stretch` in `reference` (both at the same rate) and measures its
// gain there: first on both cut to a sixteenth of their rate, correlated
// through the FFT, then on every sample around the best few places found
// (a song repeats its bars, near enough). Throws when the stretch is longer
// than the reference, either is silent, or the best match is still poor.
Gain GainAgainst(Audio stretch, Audio reference);

}  // namespace loudness
