// The fast Fourier transform the meter's tools share: the checks' spectra
// and the search for a recording's place in a song.
#pragma once

#include <complex>
#include <vector>

namespace loudness {

// In place, radix 2; `data.size()` a power of two. The inverse leaves out
// the division by the size.
void Fft(std::vector<std::complex<double>>& data, bool inverse = false);

}  // namespace loudness
