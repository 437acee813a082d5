/*
 * Takes the second field of statm, a count of pages, and scales it by the page size in KiB.
 */
#include "memory.h"

#include <unistd.h>

#include <fstream>

namespace tinsel::soak {

int64_t ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    int64_t sizePages = 0, residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace tinsel::soak
