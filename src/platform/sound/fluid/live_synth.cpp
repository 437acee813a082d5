#include "platform/sound/fluid/live_synth.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "platform/base/diagnostics.h"
#include "platform/sound/fluid/synth.h"

namespace tinsel {

namespace {

// The synth's dither and reverb noise: a peak this small is silence.
constexpr float InaudiblePeak = 1e-4f;
// With no song running, notes and reverb only fade: once the output has been
// silent this long, nothing more can be heard of them and the synth is skipped,
// though long releases keep voices alive for seconds more.
constexpr int SilentFramesBeforeSkip = SynthRate / 4;

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

struct LiveSynth::State {
    const FluidLibrary& fl = LoadFluidLibrary();
    Synth live;
    FluidPlayer player;
    int silentFrames = 0;  // on the audio thread

    bool Running() const {
        return player && fl.fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING;
    }
};

LiveSynth::LiveSynth() = default;
LiveSynth::~LiveSynth() = default;

bool LiveSynth::Ready(const std::string& soundfont, std::mutex& lock) {
    if (tried_) return state_ != nullptr;
    tried_ = true;
    // The library opens here, for the first song without a render.
    try {
        LoadFluidLibrary();
    } catch (const std::runtime_error& error) {
        Warn(error.what(), "; songs without a render stay silent");
        return false;
    }
    QuietFluidLog();
    auto state = std::make_unique<State>();
    state->live = MakeSynth();
    if (state->live.synth && LoadSoundfont(state->live.synth.get(), soundfont)) {
        const std::lock_guard guard(lock);
        state_ = std::move(state);
    }
    return state_ != nullptr;
}

void LiveSynth::Mix(float* out, int frames, float gain) {
    if (!state_) return;
    const bool running = state_->Running();
    if (!running && state_->silentFrames >= SilentFramesBeforeSkip) return;
    state_->fl.fluid_synth_write_float(state_->live.synth.get(), frames, out, 0, 2, out, 1, 2);
    const std::span<float> written{out, static_cast<size_t>(2 * frames)};
    const bool silent = !running && Peak(written) <= InaudiblePeak;
    state_->silentFrames = silent ? state_->silentFrames + frames : 0;
    if (gain != 1) {
        for (float& sample : written) sample *= gain;
    }
}

// A fresh player each time: the old one's ringing notes carry on in the synth.
bool LiveSynth::Start(const std::vector<uint8_t>& song) {
    if (!state_) return false;
    const FluidLibrary& fl = state_->fl;
    state_->player.reset(fl.new_fluid_player(state_->live.synth.get()));
    fluid_player_t* player = state_->player.get();
    return player && fl.fluid_player_add_mem(player, song.data(), song.size()) == FLUID_OK &&
           fl.fluid_player_play(player) == FLUID_OK;
}

void LiveSynth::Stop() {
    if (!state_ || !state_->player) return;
    state_->fl.fluid_player_stop(state_->player.get());
    state_->fl.fluid_synth_all_notes_off(state_->live.synth.get(), -1);
}

// Lets the notes of the closed song ring out, and forgets its instruments.
void LiveSynth::Close() {
    if (!state_ || !state_->player) return;
    const FluidLibrary& fl = state_->fl;
    fl.fluid_player_stop(state_->player.get());
    state_->player.reset();
    fl.fluid_synth_all_notes_off(state_->live.synth.get(), -1);
    fl.fluid_synth_program_reset(state_->live.synth.get());
}

// The player stays "playing" while the last notes ring out; the song itself is
// over once its clock reaches the last event. Until the file is loaded the
// total is still 0.
bool LiveSynth::Playing() {
    if (!state_ || !state_->Running()) return false;
    fluid_player_t* player = state_->player.get();
    const int total = state_->fl.fluid_player_get_total_ticks(player);
    return total == 0 || state_->fl.fluid_player_get_current_tick(player) < total;
}

}  // namespace tinsel
