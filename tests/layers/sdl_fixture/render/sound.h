// Drawing that reached for SDL_mixer by its bare name.
#include "SDL_mixer.h"
