// Drawing, which may see the rules.
#include "game/board.h"
#include "render/draw_util.h"
