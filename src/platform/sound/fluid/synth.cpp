#include "platform/sound/fluid/synth.h"

#include <sys/mman.h>

#include <array>
#include <filesystem>
#include <vector>

#include "platform/base/diagnostics.h"

namespace tinsel {

namespace {

// The soundfont the renders are made with first, so that a song played live
// sounds as its render would; then the system's default General MIDI ones.
constexpr std::array<const char*, 3> DebianSoundfonts = {
    "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// FluidSynth holds a soundfont's samples twice while it loads them, and its
// own allocations are not all checked: a load is begun only when this much
// more than the file could be had. An SF3's samples are Vorbis, held decoded:
// FluidR3Mono's 19 MB take some 120 MB.
constexpr uintmax_t SoundfontCopies = 2;
constexpr uintmax_t CompressedSoundfontCopies = 7;
constexpr uintmax_t SoundfontMargin = uintmax_t{16} << 20;

void Quiet(int, const char*, void*) {}

// FluidSynth loads a soundfont's samples in an OpenMP parallel region: with a
// thread for every core, each thread then spins for a while after the load
// (a third of a second of CPU on 15 cores). One thread loads a small
// soundfont faster still, and starts no others. Only FluidSynth uses OpenMP here, if it was
// built with it at all.
void LoadOnOneThread() {
    if (const auto set = LoadFluidLibrary().omp_set_num_threads) set(1);
}

// Whether the memory to load a soundfont of `bytes` can be had now: under a
// tight address-space limit the allocation fails here instead of in the load.
bool RoomFor(uintmax_t bytes, bool compressed) {
    // Address space reserved and given back at once: nothing is touched, and,
    // unlike a malloc and free, the compiler cannot leave it out.
    const uintmax_t copies = compressed ? CompressedSoundfontCopies : SoundfontCopies;
    const auto need = static_cast<size_t>(copies * bytes + SoundfontMargin);
    void* probe =
        ::mmap(nullptr, need, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED) return false;
    ::munmap(probe, need);
    return true;
}

}  // namespace

void QuietFluidLog() {
    const FluidLibrary& fl = LoadFluidLibrary();
    fl.fluid_set_log_function(FLUID_ERR, Quiet, nullptr);
    fl.fluid_set_log_function(FLUID_WARN, Quiet, nullptr);
}

// Few voices, modest reverb and chorus, linear interpolation: the synth stays
// cheap, and a General MIDI soundfont of this size sounds no better with more.
Synth MakeSynth() {
    const FluidLibrary& fl = LoadFluidLibrary();
    Synth made{FluidSettings(fl.new_fluid_settings()), nullptr};
    fluid_settings_t* s = made.settings.get();
    if (s == nullptr) return made;
    fl.fluid_settings_setnum(s, "synth.sample-rate", SynthRate);
    fl.fluid_settings_setnum(s, "synth.gain", SynthGain);
    fl.fluid_settings_setint(s, "synth.polyphony", 64);
    fl.fluid_settings_setint(s, "synth.cpu-cores", 1);
    fl.fluid_settings_setint(s, "synth.lock-memory", 0);
    fl.fluid_settings_setint(s, "synth.reverb.active", 1);
    fl.fluid_settings_setnum(s, "synth.reverb.room-size", 0.45);
    fl.fluid_settings_setnum(s, "synth.reverb.level", 0.35);
    fl.fluid_settings_setint(s, "synth.chorus.active", 1);
    fl.fluid_settings_setnum(s, "synth.chorus.level", 0.6);
    // A restarted song must not cut off the tail of its own last notes.
    fl.fluid_settings_setint(s, "player.reset-synth", 0);
    made.synth.reset(fl.new_fluid_synth(s));
    if (made.synth) fl.fluid_synth_set_interp_method(made.synth.get(), -1, FLUID_INTERP_LINEAR);
    return made;
}

bool LoadSoundfont(fluid_synth_t* synth, const std::string& setting) {
    const FluidLibrary& fl = LoadFluidLibrary();
    LoadOnOneThread();
    std::vector<std::string> tried;
    if (!setting.empty()) tried.push_back(setting);
    tried.insert(tried.end(), DebianSoundfonts.begin(), DebianSoundfonts.end());
    for (const std::string& path : tried) {
        if (!fl.fluid_is_soundfont(path.c_str())) continue;
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(path, error);
        if (error) continue;
        if (!RoomFor(size, std::filesystem::path(path).extension() == ".sf3")) {
            Warn("not enough memory for the soundfont ", path, "; music stays silent");
            return false;
        }
        if (fl.fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED) continue;
        if (!setting.empty() && path != setting)
            Warn("soundfont ", setting, " cannot be loaded; using ", path);
        return true;
    }
    std::string list;
    for (const std::string& path : tried) list += (list.empty() ? "" : ", ") + path;
    Warn("no General MIDI soundfont could be loaded (tried ", list, "); music stays silent");
    return false;
}

}  // namespace tinsel
