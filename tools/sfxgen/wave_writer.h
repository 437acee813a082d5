// Writes a signal as a 16-bit mono PCM RIFF WAVE file.
#pragma once

#include <string>

#include "signal.h"

namespace sfx {

// Throws std::runtime_error when the file cannot be written.
void WriteWave(const std::string& path, const Signal& signal);

}  // namespace sfx
