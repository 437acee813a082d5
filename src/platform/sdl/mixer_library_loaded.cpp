// SDL2_mixer opened at run time, on the Linux desktop.
#include "platform/sdl/mixer_library.h"

#include "platform/shared_library.h"

namespace tinsel {

namespace {

// The library of SDL2_mixer 2, as Debian's libsdl2-mixer-2.0-0 installs it.
static_assert(SDL_MIXER_MAJOR_VERSION == 2);

MixerLibrary Open() {
    const SharedLibrary library("libSDL2_mixer-2.0.so.0", "No sound: SDL2_mixer");
    MixerLibrary f{};
    library.Take("Mix_OpenAudioDevice", f.Mix_OpenAudioDevice);
    library.Take("Mix_CloseAudio", f.Mix_CloseAudio);
    library.Take("Mix_AllocateChannels", f.Mix_AllocateChannels);
    library.Take("Mix_Volume", f.Mix_Volume);
    library.Take("Mix_SetPostMix", f.Mix_SetPostMix);
    library.Take("Mix_HookMusic", f.Mix_HookMusic);
    library.Take("Mix_LoadWAV_RW", f.Mix_LoadWAV_RW);
    library.Take("Mix_FreeChunk", f.Mix_FreeChunk);
    library.Take("Mix_PlayChannel", f.Mix_PlayChannel);
    library.Take("Mix_HaltChannel", f.Mix_HaltChannel);
    return f;
}

}  // namespace

const MixerLibrary& LoadMixerLibrary() {
    static const MixerLibrary loaded = Open();
    return loaded;
}

}  // namespace tinsel
