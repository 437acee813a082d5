// Any bytes as a sample file: the check answers, and says why when it refuses.
#include <cstdlib>
#include <string>

#include "platform/sound/wave_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    if (!tinsel::IsPcmWave({data, size}, why) && why.empty()) std::abort();
    return 0;
}
