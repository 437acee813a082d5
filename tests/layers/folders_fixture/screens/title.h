// A screen that includes what it does not link.
#include "scores/table.h"
#include "render/draw.h"
