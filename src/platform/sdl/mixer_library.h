// The SDL2_mixer functions the game calls, as one table. The Linux desktop
// opens the library when the sound first opens, after the first picture, and
// so keeps the libraries it brings (FluidSynth's among them) off the way to
// it: mixer_library_loaded.cpp. The ports link it: mixer_library_linked.cpp.
#pragma once

#include <SDL_mixer.h>

namespace tinsel {

struct MixerLibrary {
    decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels;
    decltype(&::Mix_Volume) Mix_Volume;
    decltype(&::Mix_SetPostMix) Mix_SetPostMix;
    decltype(&::Mix_HookMusic) Mix_HookMusic;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel;
};

// The table, the library opened by the first call. Throws std::runtime_error
// naming what is missing when it cannot be opened.
const MixerLibrary& LoadMixerLibrary();

}  // namespace tinsel
