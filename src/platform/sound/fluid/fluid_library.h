// The FluidSynth functions of the game's synth set-up, as one table: the
// library is opened on first need, so that the game does not load it and the
// libraries it brings at start. The songs' renders never need it.
#pragma once

#include <fluidsynth.h>

namespace tinsel {

struct FluidLibrary {
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_synth_set_interp_method) fluid_synth_set_interp_method;
    decltype(&::fluid_is_soundfont) fluid_is_soundfont;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_write_float) fluid_synth_write_float;
    decltype(&::fluid_synth_all_notes_off) fluid_synth_all_notes_off;
    decltype(&::fluid_synth_program_reset) fluid_synth_program_reset;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_stop) fluid_player_stop;
    decltype(&::fluid_player_get_status) fluid_player_get_status;
    decltype(&::fluid_player_get_total_ticks) fluid_player_get_total_ticks;
    decltype(&::fluid_player_get_current_tick) fluid_player_get_current_tick;
    // OpenMP's, if FluidSynth was built with it; else null.
    void (*omp_set_num_threads)(int);
};

// The table, the library opened by the first call. Throws std::runtime_error
// naming what is missing when it cannot be opened.
const FluidLibrary& LoadFluidLibrary();

}  // namespace tinsel
