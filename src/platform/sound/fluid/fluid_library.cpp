/*
 * Opens FluidSynth at run time and hands out its functions as one table of pointers, so callers
 * reach the synth through the table and not through linked symbols. The first call of
 * LoadFluidLibrary runs Open, which looks each function up by name; later calls get the same table
 * back. The pointer types come from the FluidSynth header at build time, which is why its major
 * version is checked against the library opened here.
 */
#include "platform/sound/fluid/fluid_library.h"

#include "platform/base/shared_library.h"

namespace tinsel {

namespace {

// The library of FluidSynth 2, as Debian's libfluidsynth3 installs it.
static_assert(FLUIDSYNTH_VERSION_MAJOR == 2);

FluidLibrary Open() {
    const SharedLibrary library("libfluidsynth.so.3", "FluidSynth");
    // The braces set every pointer to null, so an entry that is not found, as OpenMP's may be, can
    // be tested for.
    FluidLibrary f{};
    library.Take("fluid_set_log_function", f.fluid_set_log_function);
    library.Take("new_fluid_settings", f.new_fluid_settings);
    library.Take("delete_fluid_settings", f.delete_fluid_settings);
    library.Take("fluid_settings_setnum", f.fluid_settings_setnum);
    library.Take("fluid_settings_setint", f.fluid_settings_setint);
    library.Take("new_fluid_synth", f.new_fluid_synth);
    library.Take("delete_fluid_synth", f.delete_fluid_synth);
    library.Take("fluid_synth_set_interp_method", f.fluid_synth_set_interp_method);
    library.Take("fluid_is_soundfont", f.fluid_is_soundfont);
    library.Take("fluid_synth_sfload", f.fluid_synth_sfload);
    library.Take("fluid_synth_write_float", f.fluid_synth_write_float);
    library.Take("fluid_synth_all_notes_off", f.fluid_synth_all_notes_off);
    library.Take("fluid_synth_program_reset", f.fluid_synth_program_reset);
    library.Take("new_fluid_player", f.new_fluid_player);
    library.Take("delete_fluid_player", f.delete_fluid_player);
    library.Take("fluid_player_add_mem", f.fluid_player_add_mem);
    library.Take("fluid_player_play", f.fluid_player_play);
    library.Take("fluid_player_stop", f.fluid_player_stop);
    library.Take("fluid_player_get_status", f.fluid_player_get_status);
    library.Take("fluid_player_get_total_ticks", f.fluid_player_get_total_ticks);
    library.Take("fluid_player_get_current_tick", f.fluid_player_get_current_tick);
    // OpenMP is FluidSynth's dependency, not the program's.
    library.TakeIfThere("omp_set_num_threads", f.omp_set_num_threads);
    return f;
}

}  // namespace

const FluidLibrary& LoadFluidLibrary() {
    // Threads that arrive together wait for one Open. If it throws, the table counts as not yet
    // made, and the next call tries again.
    static const FluidLibrary loaded = Open();
    return loaded;
}

}  // namespace tinsel
