// Second-order filters (the usual audio-cookbook biquads) run in place over a signal.
#pragma once

#include "signal.h"

namespace sfx {

enum class FilterKind { LowPass, HighPass, BandPass };

void Filter(Signal& signal, FilterKind kind, double cutoffHz, double q = 0.7071);

// Removes any constant offset the shaping left behind.
void BlockDc(Signal& signal);

}  // namespace sfx
