// The bottom layer, which includes nothing of the others.
#include <cstdint>
