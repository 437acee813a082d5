#include "platform/base/memory.h"

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tinsel {

void ForgetReadOnlyPages(std::span<const uint8_t> bytes) {
#if defined(__linux__)
    // The whole pages inside the bytes: from the first page start on, as many as fit.
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t skip = (page - reinterpret_cast<uintptr_t>(bytes.data()) % page) % page;
    const size_t whole = bytes.size() > skip ? (bytes.size() - skip) / page * page : 0;
    // The data are never written: their pages are the file's own, not copies.
    if (whole > 0) madvise(const_cast<uint8_t*>(bytes.data() + skip), whole, MADV_DONTNEED);
#else
    (void)bytes;
#endif
}

void ReturnFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace tinsel
