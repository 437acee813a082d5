// Any bytes as a song file: the check answers without reading past them.
#include "platform/sound/midi_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tinsel::IsMidiFile(std::span<const uint8_t>(data, size));
    return 0;
}
