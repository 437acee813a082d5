// The power spectrum of stereo audio (both channels, Hann windows averaged),
// for the checks' look at the bands above 11 kHz.
#pragma once

#include <vector>

#include "loudness.h"

namespace songrender {

using loudness::Audio;

struct Spectrum {
    std::vector<double> power;  // per bin, from 0 Hz to half the rate
    double binHz;

    // Mean power per bin over [fromHz, toHz), in dB.
    double BandDb(double fromHz, double toHz) const;
    // The strongest bin within `widthHz` of `hz`, in dB.
    double PeakDb(double hz, double widthHz) const;
};

Spectrum PowerSpectrum(Audio audio);

}  // namespace songrender
