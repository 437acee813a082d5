/*
 * Sorts the samples into bit-reversed order, then merges neighbouring blocks of doubling length in
 * place; an empty or single-element input comes back unchanged.
 */
#include "fft.h"

#include <numbers>
#include <utility>

namespace loudness {

void Fft(std::vector<std::complex<double>>& data, bool inverse) {
    const size_t n = data.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        // Adds one to j from its top bit downwards: for n = 8, j runs 4, 2, 6, 1, 5, 3, 7.
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = (inverse ? 2 : -2) * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step = std::polar(1.0, angle);
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> turn = 1;
            for (size_t k = 0; k < length / 2; ++k, turn *= step) {
                const auto a = data[start + k], b = data[start + k + length / 2] * turn;
                data[start + k] = a + b;
                data[start + k + length / 2] = a - b;
            }
        }
    }
}

}  // namespace loudness
