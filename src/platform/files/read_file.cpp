#include "platform/files/read_file.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace tinsel {

namespace {

#ifdef _WIN32
// Windows has no FIFO or terminal to hang an open.
int OpenToRead(const std::filesystem::path& file) {
    return _wopen(file.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

// Its read() takes at most an unsigned int of bytes.
int ReadSome(int fd, char* into, size_t size) {
    return _read(fd, into, static_cast<unsigned>(std::min<size_t>(size, INT_MAX)));
}
#else
// Non-blocking, so that a pipe in the file's place cannot hang the open.
int OpenToRead(const std::filesystem::path& file) {
    return open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

ssize_t ReadSome(int fd, char* into, size_t size) { return read(fd, into, size); }
#endif

std::string SizeText(size_t bytes) {
    constexpr size_t KiB = 1024, MiB = KiB * KiB;
    if (bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
    if (bytes % KiB == 0) return std::to_string(bytes / KiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// Reads to the end, or until `limit` bytes: false on a read error. The buffer
// starts at the size expected and grows only for a file that grew: a buffer
// of the limit's size would be written whole, a MiB for a score file of a few
// hundred bytes.
bool ReadAll(int fd, size_t expected, size_t limit, std::string& bytes) {
    bytes.resize(std::min(expected, limit));
    size_t filled = 0;
    while (filled < limit) {
        if (filled == bytes.size()) bytes.resize(std::min(limit, 2 * filled + 4096));
        const auto got = ReadSome(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return true;
}

using Status = FileContents::Status;

// errno says why.
FileContents Unreadable() {
    return {Status::Unreadable, {}, std::string("cannot be read (") + std::strerror(errno) + ")"};
}

FileContents Examine(int fd, size_t limit) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return Unreadable();
    if (!S_ISREG(info.st_mode)) {
        return {Status::NotRegular,
                {},
                std::string("is not a regular file but ") + FileKind(info.st_mode)};
    }
    const std::string tooLarge = "is larger than " + SizeText(limit);
    if (static_cast<uintmax_t>(info.st_size) > limit) return {Status::TooLarge, {}, tooLarge};
    FileContents contents{Status::Read, {}, {}};
    // One byte more than allowed tells a file that grew since fstat.
    const size_t expected = static_cast<size_t>(info.st_size) + 1;
    if (!ReadAll(fd, expected, limit + 1, contents.bytes)) return Unreadable();
    if (contents.bytes.size() > limit) return {Status::TooLarge, {}, tooLarge};
    return contents;
}

}  // namespace

FileContents ReadBoundedFile(const std::filesystem::path& file, size_t limit) {
    const int fd = OpenToRead(file);
    if (fd < 0) {
        return errno == ENOENT ? FileContents{} : Unreadable();
    }
    FileContents contents = Examine(fd, limit);
    close(fd);
    return contents;
}

const char* FileKind(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
#ifndef _WIN32
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
#endif
    return "something else";
}

}  // namespace tinsel
