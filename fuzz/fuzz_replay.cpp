// Any bytes as a replay file: either a ReplayError, or a replay whose own
// text reads back as the same replay.
#include <cstdlib>
#include <string>

#include "replay/replay.h"

namespace {

constexpr const char* Version = "1.0.0";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tinsel::Replay replay;
    try {
        replay = tinsel::ParseReplay({reinterpret_cast<const char*>(data), size}, Version);
    } catch (const tinsel::ReplayError&) {
        return 0;
    }
    if (tinsel::ParseReplay(tinsel::ReplayText(replay), Version) != replay) std::abort();
    return 0;
}
