// Replacing a file of the player's so that a crash or a power cut at any
// moment leaves either the old file or the new one, whole, and so that
// several games sharing the file take turns.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tinsel {

// The shape of POSIX write(); tests pass one that fails part of the way.
using WriteCall = std::function<ssize_t(int fd, const void* data, size_t size)>;

// A file that is not ours to replace: the message names it and says why.
class FileRefused : public std::runtime_error {
public:
    FileRefused(const std::filesystem::path& file, std::string_view why)
        : std::runtime_error(file.string() + " " + std::string(why) + "; it is left as it is") {}
};

// The lock could not be had: made, or taken within its wait (Busy()).
class LockFailure : public std::system_error {
public:
    LockFailure(std::error_code code, const std::string& what, bool busy)
        : std::system_error(code, what), busy_(busy) {}
    bool Busy() const { return busy_; }

private:
    bool busy_;
};

// Writes `contents` to a new file of a unique name beside `file`, flushes it
// to the disk, renames it over `file` and flushes the folder; the old file's
// mode is kept. Temporary files of dead processes are cleared. On failure the
// new file is removed, `file` is left as it was, and std::system_error tells
// what failed and why; a file the caller may not write is not replaced.
// Only a regular file, or none, is replaced: a folder, a device or a FIFO in
// its place, or a link to anything but a regular file in the same folder (or
// one below it), throws FileRefused. Such a link stays a link: the file it
// names is replaced.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents,
                 const WriteCall& writeCall = ::write);

// A lock held for the object's life around reading a shared file and
// replacing it. Waits a few seconds for another holder, then throws
// LockFailure, as it does when the lock cannot be made. On POSIX systems an
// advisory lock (flock) on FILE.lock beside `file`; on Windows a named mutex
// of the file's full path, which leaves no file behind and which Windows lets
// go when its holder dies. Held by one thread, which lets it go.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
#ifdef _WIN32
    void* mutex_ = nullptr;  // a HANDLE
#else
    int fd_ = -1;
#endif
};

}  // namespace tinsel
