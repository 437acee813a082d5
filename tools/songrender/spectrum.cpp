/*
 * Sums windowed FFT power over the audio into one spectrum, then reads levels from it in decibels.
 * The power is a sum over windows, not an average, so levels compare only within one spectrum or
 * between equally long audio.
 */
#include "spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "fft.h"

namespace songrender {
namespace {

constexpr size_t Size = 8192;

}  // namespace

// The mean power per bin, not the band's total. The upper edge is excluded, so adjoining bands
// share no bin. An empty or silent band gives -300 dB instead of a logarithm of zero.
double Spectrum::BandDb(double fromHz, double toHz) const {
    double sum = 0;
    int bins = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        const double hz = static_cast<double>(i) * binHz;
        if (hz >= fromHz && hz < toHz) sum += power[i], ++bins;
    }
    return 10 * std::log10(sum / std::max(bins, 1) + 1e-30);
}

double Spectrum::PeakDb(double hz, double widthHz) const {
    double peak = 0;
    for (size_t i = 0; i < power.size(); ++i)
        if (std::abs(static_cast<double>(i) * binHz - hz) <= widthHz)
            peak = std::max(peak, power[i]);
    return 10 * std::log10(peak + 1e-30);
}

// Half-overlapped Hann windows, both channels' powers added so that opposite phases cannot cancel.
// At 44100 Hz a bin spans about 5.4 Hz. Frames that fill no whole window are left out: 10000
// frames give one window, and under 8192 give none.
Spectrum PowerSpectrum(Audio audio) {
    Spectrum spectrum{std::vector<double>(Size / 2 + 1, 0.0), double(audio.rate) / Size};
    std::vector<std::complex<double>> buffer(Size);
    const size_t frames = audio.frames.size() / 2;
    for (size_t start = 0; start + Size <= frames; start += Size / 2) {
        for (size_t channel = 0; channel < 2; ++channel) {
            for (size_t i = 0; i < Size; ++i) {
                const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / Size);
                buffer[i] = hann * audio.frames[2 * (start + i) + channel];
            }
            loudness::Fft(buffer);
            for (size_t i = 0; i < spectrum.power.size(); ++i)
                spectrum.power[i] += std::norm(buffer[i]);
        }
    }
    return spectrum;
}

}  // namespace songrender
