// Replacing a file so that a crash or a power cut at any moment leaves either
// the old file or the new one, whole: the scores are the player's own.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace tinsel {

// The shape of POSIX write(); tests pass one that fails part of the way.
using WriteCall = std::function<ssize_t(int fd, const void* data, size_t size)>;

// Writes `contents` to a new file beside `file`, flushes it to the disk,
// renames it over `file` and flushes the folder. On failure the new file is
// removed, `file` is left as it was, and std::system_error tells what failed
// and why. A file the caller may not write is not replaced. A symbolic link
// is followed: the file it names is replaced.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents,
                 const WriteCall& writeCall = ::write);

}  // namespace tinsel
