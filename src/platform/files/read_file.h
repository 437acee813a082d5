// Reading a small file of the player's, whatever may be in its place.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace tinsel {

struct FileContents {
    enum class Status { Missing, Read, TooLarge, NotRegular, Unreadable };
    Status status = Status::Missing;
    std::string bytes;    // the whole file when Read; nothing otherwise
    std::string problem;  // what is wrong with a file that is there, with its cause
};

// Reads `file` when it is a regular file of at most `limit` bytes. Never
// waits for a writer (a FIFO in its place) and never throws for the file.
FileContents ReadBoundedFile(const std::filesystem::path& file, size_t limit);

// "a folder", "a FIFO", ...: what a file of this mode is, for messages.
const char* FileKind(mode_t mode);

}  // namespace tinsel
