// The process's resident memory, as the kernel counts it.
#pragma once

#include <cstdint>

namespace tinsel::soak {

// Resident set size in KiB, from /proc/self/statm; 0 when it cannot be read.
int64_t ResidentKiB();

}  // namespace tinsel::soak
