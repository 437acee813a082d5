// A subsystem that links the platform and uses none of it.
#include "audio/deck.h"
