// The live synth of a build without FluidSynth: every song the game ships has
// a render, so only a player's own song goes unheard, and is said to.
#include "platform/base/diagnostics.h"
#include "platform/sound/fluid/live_synth.h"

namespace tinsel {

struct LiveSynth::State {};

LiveSynth::LiveSynth() = default;
LiveSynth::~LiveSynth() = default;

bool LiveSynth::Ready(const std::string&, std::mutex&) {
    if (!tried_) {
        tried_ = true;
        Warn("this build plays only the songs' renders; songs without one stay silent");
    }
    return false;
}

void LiveSynth::Mix(float*, int, float) {}
bool LiveSynth::Start(const std::vector<uint8_t>&) { return false; }
void LiveSynth::Stop() {}
void LiveSynth::Close() {}
bool LiveSynth::Playing() { return false; }

}  // namespace tinsel
