// May include SDL: it is the SDL side.
#include <SDL2/SDL_video.h>
