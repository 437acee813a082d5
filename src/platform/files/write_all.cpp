/*
 * Hands what is left of the text to writeCall until nothing is, so empty contents succeed without
 * a call.
 */
#include "platform/files/write_all.h"

#include <cerrno>

namespace tinsel {

bool WriteAll(int fd, std::string_view contents, const WriteCall& writeCall) {
    while (!contents.empty()) {
        const ssize_t written = writeCall(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, and the caller would report a stale one.
            if (written == 0) errno = EIO;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace tinsel
