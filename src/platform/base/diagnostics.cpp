#include "platform/base/diagnostics.h"

#include <cstdio>
#include <mutex>

namespace tinsel {

namespace {

// The soundfont loads on a thread of its own and may warn from there.
std::mutex lineLock;
HeardLines* listener = nullptr;

}  // namespace

void SayLine(const std::string& line) {
    const std::lock_guard guard(lineLock);
    if (listener != nullptr) {
        listener->Hear(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

HeardLines::HeardLines() {
    const std::lock_guard guard(lineLock);
    before_ = listener;
    listener = this;
}

HeardLines::~HeardLines() {
    const std::lock_guard guard(lineLock);
    listener = before_;
}

void HeardLines::Hear(std::string_view line) {
    text_ += line;
    text_ += '\n';
}

}  // namespace tinsel
