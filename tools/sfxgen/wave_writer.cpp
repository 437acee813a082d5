/*
 * Writes the header and the samples in one forward pass. The sizes come from the signal's length
 * beforehand, so nothing is patched in later. Put16 and Put32 send the low byte first, as RIFF
 * wants, whatever the machine's own byte order.
 */
#include "wave_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace sfx {

namespace {

void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

int16_t ToPcm(float v) {
    // Clamping comes before the cast, so a peak above 1 flattens at 32767 instead of wrapping to a
    // negative value.
    const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    return static_cast<int16_t>(s);
}

}  // namespace

void WriteWave(const std::string& path, const Signal& signal) {
    constexpr uint16_t channels = 1, bits = 16;
    constexpr uint16_t blockAlign = channels * bits / 8;
    const auto dataBytes = static_cast<uint32_t>(signal.size() * blockAlign);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write("RIFF", 4);
    // Counts what follows this field: 2205 samples are 4410 data bytes, giving 4446.
    Put32(out, 4 + (8 + 16) + (8 + dataBytes));
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, SampleRate);
    Put32(out, SampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, bits);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float v : signal) Put16(out, static_cast<uint16_t>(ToPcm(v)));
    // Stream errors stick, so one check after the flush covers the writes above.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace sfx
