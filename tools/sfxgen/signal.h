// Mono float signals at the output rate, and the few operations every sound uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int SampleRate = 44100;

using Signal = std::vector<float>;

size_t Frames(double seconds);
double TimeOf(size_t frame);

// Adds `part` into `mix` starting at `atSeconds`, scaled by `gain`; `mix` grows if needed.
void AddAt(Signal& mix, const Signal& part, double atSeconds, double gain = 1.0);

// Linear ramps at both ends so a sound starts and stops on zero.
void FadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);

// Scales the signal so its largest magnitude sits at `dbfs` below full scale.
void NormalizePeak(Signal& signal, double dbfs);

// Rounds off the peaks (tanh of the signal scaled to `drive` times its peak):
// the louder parts are squeezed towards the quieter ones, the mean kept at zero.
void Saturate(Signal& signal, double drive);

// A fixed-seed noise source, the same on every machine and every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();  // uniform in [-1, 1)
    double Between(double lo, double hi);

private:
    uint32_t state_;
};

}  // namespace sfx
