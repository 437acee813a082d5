/*
 * Runs recursive filters over a signal in place. Filter has Design work out the coefficients once,
 * then carries the last two inputs and outputs along. BlockDc needs one of each. Both start from
 * silence, so a signal must be passed whole.
 */
#include "filters.h"

#include <cmath>
#include <numbers>

namespace sfx {

using std::numbers::pi;

namespace {

struct Coefficients {
    double b0, b1, b2, a1, a2;
};

// q must be above zero and the cutoff between zero and half of SampleRate.
Coefficients Design(FilterKind kind, double cutoffHz, double q) {
    const double w = 2.0 * pi * cutoffHz / SampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
        case FilterKind::LowPass: b0 = (1.0 - c) / 2.0, b1 = 1.0 - c, b2 = (1.0 - c) / 2.0; break;
        case FilterKind::HighPass:
            b0 = (1.0 + c) / 2.0, b1 = -(1.0 + c), b2 = (1.0 + c) / 2.0;
            break;
        case FilterKind::BandPass: b0 = alpha, b1 = 0.0, b2 = -alpha; break;
    }
    return {b0 / a0, b1 / a0, b2 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

}  // namespace

void Filter(Signal& signal, FilterKind kind, double cutoffHz, double q) {
    const Coefficients k = Design(kind, cutoffHz, q);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : signal) {
        const double x = v;
        const double y = k.b0 * x + k.b1 * x1 + k.b2 * x2 - k.a1 * y1 - k.a2 * y2;
        // The older values move first: x2 must take x1 before x1 is overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        v = static_cast<float>(y);
    }
}

void BlockDc(Signal& signal) {
    // One pole at about 10 Hz: far below anything the sounds are meant to carry.
    constexpr double r = 0.9986;
    double x1 = 0, y1 = 0;
    for (float& v : signal) {
        // A constant input cancels in v - x1, and what remains in y1 shrinks by r per sample.
        const double y = v - x1 + r * y1;
        x1 = v, y1 = y;
        v = static_cast<float>(y);
    }
}

}  // namespace sfx
