#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "platform/files/data_files.h"
#include "platform/files/read_file.h"
#include "platform/files/write_all.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tinsel {

namespace {

namespace fs = std::filesystem;

constexpr mode_t NewFileMode = 0644;
constexpr int NameAttempts = 100;
// Long enough for dozens of games saving at once, short enough that a game
// whose partner hangs holding the lock soon says so and plays on.
constexpr auto LockWait = std::chrono::seconds(10);
constexpr auto LockRetry = std::chrono::milliseconds(5);

// errno is read before anything else can change it.
[[noreturn]] void Fail(std::string_view doing, const std::string& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string(doing) + " " + path);
}

[[noreturn]] void FailToLock(std::string_view doing, const fs::path& lockFile) {
    const int error = errno;
    throw LockFailure(std::error_code(error, std::generic_category()),
                      std::string(doing) + " " + lockFile.string(), error == EWOULDBLOCK);
}

[[noreturn]] void Refuse(const fs::path& file, std::string_view why) {
    throw FileRefused(file, why);
}

#ifdef __EMSCRIPTEN__
// A page's files last only as long as the page: each replaced one is kept in
// the browser's storage as well (ports/web/page.js), whole or not at all.
// clang-format off
EM_JS(int, KeepInBrowserStorage, (const char* path), {
    return TinselStorage.keep(UTF8ToString(path)) ? 1 : 0;
});
// clang-format on

void Keep(const fs::path& file) {
    const std::string path = fs::absolute(file).lexically_normal().string();
    if (KeepInBrowserStorage(path.c_str()) == 0) {
        throw std::runtime_error(path + " cannot be kept in the browser's storage");
    }
}
#else
// The file system keeps what was written.
void Keep(const fs::path&) {}
#endif

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// An open folder: every step of a save names its files relative to it, so
// that a folder swapped for a link midway cannot send the save elsewhere.
class Folder {
public:
    explicit Folder(const fs::path& path) : path_(path) {
        fd_ = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) Fail("cannot open the folder", path.string());
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { close(fd_); }

    int fd() const { return fd_; }
    const fs::path& path() const { return path_; }

    // Makes a rename in it survive a power cut.
    void Sync() const {
        if (fsync(fd_) != 0) Fail("cannot flush the folder", path_.string());
    }

private:
    fs::path path_;
    int fd_ = -1;
};

// What is at `name` in the folder, without following a link.
std::optional<struct stat> Look(const Folder& folder, const std::string& name) {
    struct stat info {};
    if (fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return info;
    if (errno != ENOENT) Fail("cannot look at", (folder.path() / name).string());
    return std::nullopt;
}

bool IsWithin(const fs::path& inner, const fs::path& outer) {
    const auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end() && i != inner.end();
}

// The file a link names, when it is one a save may replace: a regular file
// in the link's folder or below it. A link out of the folder may name
// anything of anyone's.
fs::path LinkTarget(const fs::path& link) {
    std::error_code dangling, unreachable;
    fs::path target = fs::canonical(link, dangling);
    const fs::path folder = fs::canonical(FolderOf(link), unreachable);
    if (dangling || unreachable) Refuse(link, "is a link to nothing");
    if (!IsWithin(target, folder)) Refuse(link, "is a link out of its folder");
    return target;
}

// The temporary file beside the target: removed again unless it has been
// renamed into place.
class TempFile {
public:
    TempFile(const Folder& folder, const std::string& target, mode_t mode) : folder_(folder) {
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; fd_ < 0 && attempt < NameAttempts; ++attempt) {
            name_ = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
            fd_ = openat(folder.fd(), name_.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) {
            const std::string tried = Shown();
            name_.clear();
            Fail("cannot create", tried);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) close(fd_);
        if (!name_.empty()) unlinkat(folder_.fd(), name_.c_str(), 0);
    }

    void SetMode(mode_t mode) {
        if (fchmod(fd_, mode) != 0) Fail("cannot set the mode of", Shown());
    }

    void Write(std::string_view contents, const WriteCall& writeCall) {
        if (!WriteAll(fd_, contents, writeCall)) Fail("cannot write", Shown());
    }

    void SyncAndClose() {
        if (fsync(fd_) != 0) Fail("cannot flush", Shown());
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) Fail("cannot close", Shown());
    }

    // rename() replaces the name itself, never what a link there names.
    void RenameOver(const std::string& target) {
        if (renameat(folder_.fd(), name_.c_str(), folder_.fd(), target.c_str()) != 0) {
            Fail("cannot replace", (folder_.path() / target).string());
        }
        name_.clear();
    }

private:
    std::string Shown() const { return (folder_.path() / name_).string(); }

    const Folder& folder_;
    std::string name_;
    int fd_ = -1;
};

// A save killed half-way leaves its temporary file; the next save clears
// those of processes that are gone.
void RemoveStaleTempFiles(const Folder& folder, const std::string& target) {
    const std::string prefix = target + ".tmp-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder.path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) unlinkat(folder.fd(), name.c_str(), 0);
    }
}

void WriteInto(const Folder& folder, const std::string& name, std::string_view contents,
               const WriteCall& writeCall) {
    const std::optional<struct stat> old = Look(folder, name);
    if (old && !S_ISREG(old->st_mode)) {
        Refuse(folder.path() / name,
               std::string("is not a regular file but ") + FileKind(old->st_mode));
    }
    // A file the player made read-only is left alone, as writing it in place
    // would have left it.
    if (old && faccessat(folder.fd(), name.c_str(), W_OK, AT_EACCESS) != 0) {
        Fail("cannot write", (folder.path() / name).string());
    }
    const mode_t mode = old ? old->st_mode & 07777 : NewFileMode;
    TempFile temp(folder, name, mode);
    if (old) temp.SetMode(mode);  // open() applied the umask; keep the mode as it was
    temp.Write(contents, writeCall);
    temp.SyncAndClose();
    temp.RenameOver(name);
    folder.Sync();
    RemoveStaleTempFiles(folder, name);
}

}  // namespace

void ReplaceFile(const fs::path& file, std::string_view contents, const WriteCall& writeCall) {
    const Folder folder(FolderOf(file));
    const std::string name = file.filename().string();
    const std::optional<struct stat> found = Look(folder, name);
    if (!found || !S_ISLNK(found->st_mode)) {
        WriteInto(folder, name, contents, writeCall);
        return Keep(file);
    }
    // A link the player made to a file of the folder stays a link.
    const fs::path target = LinkTarget(file);
    WriteInto(Folder(target.parent_path()), target.filename().string(), contents, writeCall);
    Keep(target);
}

FileLock::FileLock(const fs::path& file) {
    const fs::path lockFile = LockFile(file);
    // Read-only is enough for flock, so a lock file another player of a shared
    // folder made serves everyone who may read it.
    fd_ = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               NewFileMode);
    if (fd_ < 0) FailToLock("cannot make the lock", lockFile);
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() > deadline) {
            const int error = errno;
            close(fd_);
            errno = error;
            FailToLock("cannot take the lock", lockFile);
        }
        std::this_thread::sleep_for(LockRetry);
    }
}

FileLock::~FileLock() { close(fd_); }

}  // namespace tinsel
