/*
 * Reads a whole file into memory under a size limit and reports trouble as a status with a phrase
 * for the message. The file is opened first and then examined through its descriptor, so the type
 * and size checked belong to the very file that is read.
 */
#include "platform/read_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tinsel {

namespace {

// Uses the largest unit that divides evenly, so the text is exact: 65536 gives "64 KiB" and 1500
// gives "1500 bytes".
std::string SizeText(size_t bytes) {
    constexpr size_t KiB = 1024, MiB = KiB * KiB;
    if (bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
    if (bytes % KiB == 0) return std::to_string(bytes / KiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// Reads to the end, or until `limit` bytes: false on a read error.
bool ReadAll(int fd, size_t limit, std::string& bytes) {
    // Sized for the most it may read, then cut to what arrived; a single read may return less than
    // asked.
    bytes.resize(limit);
    size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = read(fd, bytes.data() + filled, limit - filled);
        // A signal interrupted the read before it got anything; try again.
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

// Leaves `fd` open for the caller to close. Error texts are built here, before that close could
// change errno.
FileContents Examine(int fd, size_t limit) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return Unreadable();
    if (!S_ISREG(info.st_mode)) {
        return {Status::NotRegular,
                {},
                std::string("is not a regular file but ") + FileKind(info.st_mode)};
    }
    const std::string tooLarge = "is larger than " + SizeText(limit);
    // Refuses a file already too large without reading it.
    if (static_cast<uintmax_t>(info.st_size) > limit) return {Status::TooLarge, {}, tooLarge};
    FileContents contents{Status::Read, {}, {}};
    // One byte more than allowed tells a file that grew since fstat.
    if (!ReadAll(fd, limit + 1, contents.bytes)) return Unreadable();
    if (contents.bytes.size() > limit) return {Status::TooLarge, {}, tooLarge};
    return contents;
}

}  // namespace

FileContents ReadBoundedFile(const std::filesystem::path& file, size_t limit) {
    // Non-blocking, so that a pipe in the file's place cannot hang the open.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // A missing file yields the default contents, apart from other failures.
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
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "something else";
}

}  // namespace tinsel
