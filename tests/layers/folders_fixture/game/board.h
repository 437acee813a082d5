// A rule that reaches up into the drawing, over a link that goes round.
#include "render/draw.h"
