// Writing a page as the screen shows it: a 640 x 480 palette PNG.
#pragma once

#include <filesystem>

#include "platform/platform.h"

namespace tinsel::sim {

// Throws std::runtime_error when the file cannot be written.
void WriteFramePng(const std::filesystem::path& file, const PagePixels& page,
                   const Palette& palette);

// "frame-000042.png" for tick 42.
std::filesystem::path FrameFileName(int64_t tick);

}  // namespace tinsel::sim
