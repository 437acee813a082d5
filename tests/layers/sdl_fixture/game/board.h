// A rule that reached for SDL.
#include <SDL2/SDL_rect.h>
