#include "scores/score_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace tinsel {

namespace {

constexpr mode_t NewFileMode = 0644;
constexpr int NameAttempts = 100;

// errno is read before anything else can change it.
[[noreturn]] void Fail(std::string_view doing, const std::string& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string(doing) + " " + path);
}

// Saves go through a link, so a player's linked score file stays linked.
std::filesystem::path Target(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(file, error);
    return error ? file : real;
}

std::optional<mode_t> OldMode(const std::filesystem::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_mode & 07777;
}

// The temporary file beside the target: removed again unless it has been
// renamed into place.
class TempFile {
public:
    TempFile(const std::filesystem::path& target, mode_t mode) {
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; fd_ < 0 && attempt < NameAttempts; ++attempt) {
            path_ = target.string() + ".tmp-" + std::to_string(getpid()) + "-" +
                    std::to_string(counter++);
            fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) {
            const std::string tried = path_;
            path_.clear();
            Fail("cannot create", tried);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) close(fd_);
        if (!path_.empty()) unlink(path_.c_str());
    }

    void SetMode(mode_t mode) {
        if (fchmod(fd_, mode) != 0) Fail("cannot set the mode of", path_);
    }

    void Write(std::string_view contents, const WriteCall& writeCall) {
        while (!contents.empty()) {
            const ssize_t written = writeCall(fd_, contents.data(), contents.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                if (written == 0) errno = EIO;
                Fail("cannot write", path_);
            }
            contents.remove_prefix(static_cast<size_t>(written));
        }
    }

    void SyncAndClose() {
        if (fsync(fd_) != 0) Fail("cannot flush", path_);
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) Fail("cannot close", path_);
    }

    void RenameOver(const std::filesystem::path& target) {
        if (rename(path_.c_str(), target.c_str()) != 0) Fail("cannot replace", target.string());
        path_.clear();
    }

private:
    std::string path_;
    int fd_ = -1;
};

// Makes the rename itself survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    const std::string name = folder.empty() ? "." : folder.string();
    const int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open the folder", name);
    const int synced = fsync(fd);
    const int error = errno;
    close(fd);
    errno = error;
    if (synced != 0) Fail("cannot flush the folder", name);
}

// A save killed half-way leaves its temporary file; the next save clears
// those of processes that are gone.
void RemoveStaleTempFiles(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + prefix.size()));
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) unlink(entry.path().c_str());
    }
}

}  // namespace

void ReplaceFile(const std::filesystem::path& file, std::string_view contents,
                 const WriteCall& writeCall) {
    const std::filesystem::path target = Target(file);
    const std::optional<mode_t> oldMode = OldMode(target);
    // A score file the player made read-only is left alone, as writing it in
    // place would have left it.
    if (oldMode && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        Fail("cannot write", target.string());
    }
    TempFile temp(target, oldMode.value_or(NewFileMode));
    if (oldMode) temp.SetMode(*oldMode);  // open() applied the umask; keep the mode as it was
    temp.Write(contents, writeCall);
    temp.SyncAndClose();
    temp.RenameOver(target);
    SyncFolder(target.parent_path());
    RemoveStaleTempFiles(target);
}

}  // namespace tinsel
