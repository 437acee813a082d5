// SDL2_mixer linked into the program, as the ports build it.
#include "platform/sdl/mixer_library.h"

namespace tinsel {

// Nothing is opened here and nothing throws: the addresses are bound before the first call.
const MixerLibrary& LoadMixerLibrary() {
    // The designators must keep the struct's order; an entry left out would be null and still
    // compile.
    static const MixerLibrary linked{
        .Mix_OpenAudioDevice = &Mix_OpenAudioDevice,
        .Mix_CloseAudio = &Mix_CloseAudio,
        .Mix_AllocateChannels = &Mix_AllocateChannels,
        .Mix_Volume = &Mix_Volume,
        .Mix_SetPostMix = &Mix_SetPostMix,
        .Mix_HookMusic = &Mix_HookMusic,
        .Mix_LoadWAV_RW = &Mix_LoadWAV_RW,
        .Mix_FreeChunk = &Mix_FreeChunk,
        .Mix_PlayChannel = &Mix_PlayChannel,
        .Mix_HaltChannel = &Mix_HaltChannel,
    };
    return linked;
}

}  // namespace tinsel
