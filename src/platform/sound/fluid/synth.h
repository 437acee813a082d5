// The game's FluidSynth set-up, shared by the live music player and the
// build's song renderer so that both sound the same: owned handles, the synth
// settings, and a soundfont load that fails cleanly when memory is short.
#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>

#include "platform/sound/fluid/fluid_library.h"
#include "platform/sound/song_render.h"

namespace tinsel {

struct FluidSettingsDeleter {
    void operator()(fluid_settings_t* settings) const {
        LoadFluidLibrary().delete_fluid_settings(settings);
    }
};
struct FluidSynthDeleter {
    void operator()(fluid_synth_t* synth) const { LoadFluidLibrary().delete_fluid_synth(synth); }
};
struct FluidPlayerDeleter {
    void operator()(fluid_player_t* player) const {
        LoadFluidLibrary().delete_fluid_player(player);
    }
};
using FluidSettings = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using FluidSynth = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;
using FluidPlayer = std::unique_ptr<fluid_player_t, FluidPlayerDeleter>;

// A synth with the game's voices and effects at full volume; settings before
// synth, so the synth goes first.
struct Synth {
    FluidSettings settings;
    FluidSynth synth;
};

// Gain of the live synth at full volume: our songs' renders, normalised to
// the music's loudness, come out near this level too.
constexpr double SynthGain = 0.9;

Synth MakeSynth();

// Loads `setting` if given and loadable, else the renders' soundfont or the
// system's default General MIDI one, first that loads. Says on stderr what failed; false when none
// could be loaded, or when the address space left is too small to hold one.
bool LoadSoundfont(fluid_synth_t* synth, const std::string& setting);

// Silences FluidSynth's own messages: callers report failures once themselves.
void QuietFluidLog();

}  // namespace tinsel
