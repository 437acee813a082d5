// The Linux host's clock since the process started, in a file of its own for
// tinsel-floor to share: its first frame is timed as the game's is.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/files/read_file.h"
#include "platform/sdl/host.h"

namespace tinsel {

// To the kernel's clock tick (10 ms) and never less.
int64_t MillisecondsSinceStart() {
    const std::string stat = ReadBoundedFile("/proc/self/stat", 4096).bytes;
    // The start is field 22, the 20th after the name's closing parenthesis.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    // Each step starts on a character that is not the end, so field + 1 is in the string.
    const char* field = stat.c_str() + nameEnd;
    for (int k = 0; k < 20 && field != nullptr; ++k) field = std::strchr(field + 1, ' ');
    if (field == nullptr) return -1;
    const int64_t startMs = std::strtoll(field, nullptr, 10) * 1000 / sysconf(_SC_CLK_TCK);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000 - startMs;
}

}  // namespace tinsel
