#include "gain.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <stdexcept>
#include <string>
#include <vector>

#include "fft.h"

namespace loudness {
namespace {

// The coarse search's step: 44.1 kHz becomes 2756 Hz, where the songs'
// bass and middle still tell one bar from the next.
constexpr int64_t Decimation = 16;
// The coarse places refined on every sample: those that score near the best
// (a bar played again scores all but as well at this rate), at most so many,
// and how far apart they must be (in coarse steps, about 23 ms), so that one
// peak's shoulders are not taken for other places.
constexpr int Candidates = 8;
constexpr double NearTheBest = 0.9;
constexpr int64_t CandidateSpacing = 64;
// Below this correlation the stretch plays other music, or the reference is
// buried under other sounds: a gain read there would mean nothing.
constexpr double LeastMatch = 0.5;

using Complex = std::complex<double>;

// Both channels added, as doubles.
std::vector<double> Mono(Audio audio) {
    std::vector<double> mono(audio.frames.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<double>(audio.frames[2 * i]) + audio.frames[2 * i + 1];
    return mono;
}

// Each block of `Decimation` samples' mean: a low pass and a cut in one.
std::vector<double> Decimated(const std::vector<double>& signal) {
    std::vector<double> out(signal.size() / Decimation);
    for (size_t j = 0; j < out.size(); ++j) {
        double sum = 0;
        for (int64_t i = 0; i < Decimation; ++i) sum += signal[j * Decimation + i];
        out[j] = sum / Decimation;
    }
    return out;
}

// How well `needle` matches `haystack` at each lag 0..size difference: their
// correlation over the haystack's energy under the needle (the needle's own
// is the same at every lag).
std::vector<double> CoarseScores(const std::vector<double>& needle,
                                 const std::vector<double>& haystack) {
    size_t size = 1;
    while (size < haystack.size() + needle.size()) size <<= 1;
    std::vector<Complex> n(size), h(size);
    std::copy(needle.begin(), needle.end(), n.begin());
    std::copy(haystack.begin(), haystack.end(), h.begin());
    Fft(n, false);
    Fft(h, false);
    for (size_t i = 0; i < size; ++i) h[i] *= std::conj(n[i]);
    Fft(h, true);
    std::vector<double> energy(haystack.size() + 1, 0.0);
    for (size_t i = 0; i < haystack.size(); ++i)
        energy[i + 1] = energy[i] + haystack[i] * haystack[i];
    std::vector<double> scores(haystack.size() - needle.size() + 1);
    for (size_t k = 0; k < scores.size(); ++k) {
        const double under = energy[k + needle.size()] - energy[k];
        scores[k] = under > 0 ? h[k].real() / static_cast<double>(size) / std::sqrt(under) : 0;
    }
    return scores;
}

// The best few lags, each at least `CandidateSpacing` from the others.
std::vector<int64_t> BestLags(std::vector<double> scores) {
    std::vector<int64_t> best;
    double first = 0;
    for (int c = 0; c < Candidates; ++c) {
        const auto top = std::max_element(scores.begin(), scores.end());
        if (c == 0) first = *top;
        if (*top <= 0 || *top < NearTheBest * first) break;
        const auto at = static_cast<int64_t>(top - scores.begin());
        best.push_back(at);
        const auto from = std::max<int64_t>(at - CandidateSpacing, 0);
        const auto to = std::min<int64_t>(at + CandidateSpacing + 1, std::ssize(scores));
        std::fill(scores.begin() + from, scores.begin() + to, 0.0);
    }
    return best;
}

// The correlation of `x` with `r` from `lag` on, over r's energy there.
double FineScore(const std::vector<double>& x, const std::vector<double>& r, int64_t lag) {
    double product = 0, energy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double v = r[static_cast<size_t>(lag) + i];
        product += x[i] * v;
        energy += v * v;
    }
    return energy > 0 ? product / std::sqrt(energy) : 0;
}

}  // namespace

Gain GainAgainst(Audio stretch, Audio reference) {
    if (stretch.rate != reference.rate) throw std::runtime_error("the rates differ");
    const std::vector<double> x = Mono(stretch), r = Mono(reference);
    if (x.size() > r.size()) throw std::runtime_error("the stretch is longer than the reference");
    if (x.size() < static_cast<size_t>(16 * Decimation))
        throw std::runtime_error("the stretch is too short to be found");
    const std::vector<double> coarse = CoarseScores(Decimated(x), Decimated(r));

    const auto last = static_cast<int64_t>(r.size() - x.size());
    int64_t offset = -1;
    double best = 0;
    for (const int64_t lag : BestLags(coarse)) {
        // The coarse lag is out by up to a block either way, its peak
        // smeared by a little more.
        const int64_t from = std::max<int64_t>(lag * Decimation - 2 * Decimation, 0);
        const int64_t to = std::min(lag * Decimation + 2 * Decimation, last);
        for (int64_t fine = from; fine <= to; ++fine) {
            const double score = FineScore(x, r, fine);
            if (score > best) best = score, offset = fine;
        }
    }
    if (offset < 0) throw std::runtime_error("the stretch or the reference is silent");

    double product = 0, own = 0, theirs = 0;
    const auto under = reference.frames.subspan(static_cast<size_t>(2 * offset));
    for (size_t i = 0; i < stretch.frames.size(); ++i) {
        const double a = stretch.frames[i], b = under[i];
        product += a * b;
        own += a * a;
        theirs += b * b;
    }
    const double match = product / std::sqrt(own * theirs);
    if (!(match >= LeastMatch))
        throw std::runtime_error("the stretch is not the reference's music (its best match is " +
                                 std::to_string(match) + ")");
    return {offset, 20 * std::log10(product / theirs), match};
}

}  // namespace loudness
