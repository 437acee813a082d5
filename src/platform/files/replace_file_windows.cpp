// The Windows form of replace_file.h: a temporary file flushed and moved over
// the target with MoveFileExW, and locks that are named mutexes.
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/files/write_all.h"
#include "platform/files/data_files.h"
#include "platform/files/replace_file.h"

// windows.h names its own ReplaceFile so; ours is meant here.
#undef ReplaceFile

namespace tinsel {

namespace {

namespace fs = std::filesystem;

constexpr int NameAttempts = 100;
// Long enough for dozens of games saving at once, short enough that a game
// whose partner hangs holding the lock soon says so and plays on.
constexpr DWORD LockWaitMilliseconds = 10'000;

// errno is read before anything else can change it.
[[noreturn]] void Fail(std::string_view doing, const fs::path& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            std::string(doing) + " " + path.string());
}

[[noreturn]] void FailWindows(std::string_view doing, const fs::path& path) {
    const auto error = static_cast<int>(GetLastError());
    throw std::system_error(error, std::system_category(),
                            std::string(doing) + " " + path.string());
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// What is there, a link not followed: only a regular file, or nothing, is replaced.
void RefuseWhatIsNotOurs(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) Fail("cannot look at", file);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular)
        return;
    if (status.type() == fs::file_type::symlink) throw FileRefused(file, "is a link");
    const char* kind = status.type() == fs::file_type::directory ? "a folder" : "something else";
    throw FileRefused(file, std::string("is not a regular file but ") + kind);
}

class TempFile {
public:
    explicit TempFile(const fs::path& target) {
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; fd_ < 0 && attempt < NameAttempts; ++attempt) {
            path_ = target;
            path_ += ".tmp-" + std::to_string(_getpid()) + "-" + std::to_string(counter++);
            fd_ = _wopen(path_.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                         _S_IREAD | _S_IWRITE);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) {
            const fs::path tried = path_;
            path_.clear();
            Fail("cannot create", tried);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) _close(fd_);
        if (!path_.empty()) DeleteFileW(path_.c_str());
    }

    void Write(std::string_view contents, const WriteCall& writeCall) {
        if (!WriteAll(fd_, contents, writeCall)) Fail("cannot write", path_);
    }

    void SyncAndClose() {
        if (_commit(fd_) != 0) Fail("cannot flush", path_);
        const int fd = fd_;
        fd_ = -1;
        if (_close(fd) != 0) Fail("cannot close", path_);
    }

    // Write-through: the move is on the disk when it returns.
    void MoveOver(const fs::path& target) {
        if (MoveFileExW(path_.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
            FailWindows("cannot replace", target);
        }
        path_.clear();
    }

private:
    fs::path path_;
    int fd_ = -1;
};

bool ProcessRuns(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process != nullptr) {
        CloseHandle(process);
        return true;
    }
    return GetLastError() != ERROR_INVALID_PARAMETER;
}

void RemoveStaleTempFiles(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(FolderOf(target), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const long pid = std::atol(name.c_str() + prefix.size());
        if (pid > 0 && !ProcessRuns(static_cast<DWORD>(pid))) fs::remove(entry.path(), error);
    }
}

// The lock's name in the session's namespace. One file has many names that
// differ in case or in how they are written: the full path is normalised and
// upper-cased, then hashed (FNV-1a) to fit the length a name may have.
std::wstring MutexName(const fs::path& file) {
    std::wstring full = fs::absolute(file).lexically_normal().native();
    CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
    uint64_t hash = 14695981039346656037ULL;
    for (const wchar_t unit : full) {
        hash ^= static_cast<uint16_t>(unit);
        hash *= 1099511628211ULL;
    }
    std::wstring name = L"Local\\tinsel-lock-";
    for (int shift = 60; shift >= 0; shift -= 4) name += L"0123456789abcdef"[hash >> shift & 0xF];
    return name;
}

// Earlier versions locked an empty FILE.lock beside the file and left it
// there. Deleted once no game holds it: Windows keeps an open file.
void RemoveOldLockFile(const fs::path& file) {
    const fs::path old = LockFile(file);
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(old, error)) && fs::file_size(old, error) == 0 &&
        !error) {
        DeleteFileW(old.c_str());
    }
}

}  // namespace

void ReplaceFile(const fs::path& file, std::string_view contents, const WriteCall& writeCall) {
    RefuseWhatIsNotOurs(file);
    TempFile temp(file);
    temp.Write(contents, writeCall);
    temp.SyncAndClose();
    temp.MoveOver(file);
    RemoveStaleTempFiles(file);
}

FileLock::FileLock(const fs::path& file) {
    mutex_ = CreateMutexW(nullptr, FALSE, MutexName(file).c_str());
    if (mutex_ == nullptr) {
        const auto error = static_cast<int>(GetLastError());
        throw LockFailure(std::error_code(error, std::system_category()),
                          "cannot make the lock of " + file.string(), false);
    }
    const DWORD waited = WaitForSingleObject(mutex_, LockWaitMilliseconds);
    // A holder that died left the file whole, old or new: the lock is ours.
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        const bool busy = waited == WAIT_TIMEOUT;
        const DWORD error = busy ? ERROR_TIMEOUT : GetLastError();
        CloseHandle(mutex_);
        throw LockFailure(std::error_code(static_cast<int>(error), std::system_category()),
                          "cannot take the lock of " + file.string(), busy);
    }
    RemoveOldLockFile(file);
}

FileLock::~FileLock() {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
}

}  // namespace tinsel
