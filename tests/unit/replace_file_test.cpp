// A file of the player's on disk: reading whatever is there, and replacing it
// so that a failure at any point leaves the old file whole and nothing that
// is not ours is replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/read_file.h"
#include "platform/replace_file.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("tinsel-scores-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "011.t98";
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    static void Put(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    Names FolderNames() const {
        Names names;
        for (const auto& item : fs::directory_iterator(folder))
            names.push_back(item.path().filename());
        return names;
    }
    static int OpenDescriptors() {
        return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    }

    fs::path folder, file;
};

TEST_F(ReplaceFileTest, ReadsOnlyASmallRegularFile) {
    using Status = FileContents::Status;
    struct Case {
        const char* what;
        fs::path file;
        Status status;
        std::string problem;
    };
    Put(folder / "small", "[Scores]\r\n");
    Put(folder / "large", std::string(1025, 'x'));
    fs::create_directory(folder / "folder");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);  // must not wait for a writer
    const Case cases[] = {
        {"missing", folder / "none", Status::Missing, ""},
        {"small", folder / "small", Status::Read, ""},
        {"too large", folder / "large", Status::TooLarge, "is larger than 1 KiB"},
        {"a folder", folder / "folder", Status::NotRegular, "is not a regular file but a folder"},
        {"a FIFO", folder / "fifo", Status::NotRegular, "is not a regular file but a FIFO"},
        {"a device", "/dev/null", Status::NotRegular, "is not a regular file but a device"},
        {"below a file", folder / "small" / "x", Status::Unreadable,
         std::string("cannot be read (") + std::strerror(ENOTDIR) + ")"},
    };
    for (const Case& c : cases) {
        const FileContents contents = ReadBoundedFile(c.file, 1024);
        EXPECT_EQ(contents.status, c.status) << c.what;
        EXPECT_EQ(contents.problem, c.problem) << c.what;
        EXPECT_EQ(contents.bytes, c.status == Status::Read ? "[Scores]\r\n" : "") << c.what;
    }
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    fs::permissions(folder / "small", static_cast<fs::perms>(0200));
    EXPECT_EQ(ReadBoundedFile(folder / "small", 1024).problem,
              std::string("cannot be read (") + std::strerror(EACCES) + ")");
}

TEST_F(ReplaceFileTest, ReplacesTheWholeFileAndLeavesNothingElse) {
    ReplaceFile(file, "a long first text\r\n");
    EXPECT_EQ(Contents(file), "a long first text\r\n");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0644 & ~mask));

    ReplaceFile(file, "short");
    EXPECT_EQ(Contents(file), "short");
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
}

TEST_F(ReplaceFileTest, ClearsTempFilesOfKilledSaves) {
    // pid_max never reaches this, so no process of that number runs.
    const fs::path dead = folder / "011.t98.tmp-999999999-0";
    const fs::path alive = folder / ("011.t98.tmp-" + std::to_string(getpid()) + "-77");
    Put(dead, "half a table");
    Put(alive, "being written");
    Put(folder / "other.tmp-999999999-0", "not ours");
    ReplaceFile(file, "new");
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(folder / "other.tmp-999999999-0"));
}

TEST_F(ReplaceFileTest, KeepsTheOldFilesMode) {
    Put(file, "old");
    fs::permissions(file, static_cast<fs::perms>(0640));
    const mode_t mask = umask(0077);  // the old mode wins over the umask
    ReplaceFile(file, "new");
    umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0640));
}

TEST_F(ReplaceFileTest, WritesThroughShortWrites) {
    const WriteCall oneByteAtATime = [](int fd, const void* data, size_t) {
        return ::write(fd, data, 1);
    };
    ReplaceFile(file, "[Scores]\r\nName0=holly\r\n", oneByteAtATime);
    EXPECT_EQ(Contents(file), "[Scores]\r\nName0=holly\r\n");
}

TEST_F(ReplaceFileTest, AWriteFailingHalfWayLeavesTheOldFileWhole) {
    Put(file, "the old table");
    const std::string text(4096, 'n');
    struct Failure {
        std::string_view name;
        ssize_t result;
        int error;
        std::string_view reason;
    };
    for (const Failure failure : {Failure{"disk full", -1, ENOSPC, "No space left on device"},
                                  Failure{"nothing written", 0, EIO, "Input/output error"}}) {
        size_t written = 0;
        const WriteCall failingHalfWay = [&](int fd, const void* data, size_t size) -> ssize_t {
            if (written >= text.size() / 2) {
                errno = failure.error;
                return failure.result;
            }
            const ssize_t got = ::write(fd, data, std::min(size, text.size() / 2 - written));
            written += static_cast<size_t>(got);
            return got;
        };
        try {
            ReplaceFile(file, text, failingHalfWay);
            ADD_FAILURE() << failure.name << ": no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code().value(), failure.error) << failure.name;
            EXPECT_NE(std::string(error.what()).find(failure.reason), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(written, text.size() / 2) << failure.name;
        EXPECT_EQ(Contents(file), "the old table") << failure.name;
        EXPECT_EQ(FolderNames(), (Names{"011.t98"})) << failure.name;
    }
}

TEST_F(ReplaceFileTest, UnwritablePlacesFailAndChangeNothing) {
    // No data folder.
    EXPECT_THROW(ReplaceFile(folder / "data" / "011.t98", "new"), std::system_error);
    EXPECT_EQ(FolderNames(), Names{});

    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    Put(file, "old");
    fs::permissions(file, static_cast<fs::perms>(0444));
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(Contents(file), "old");
    fs::permissions(file, static_cast<fs::perms>(0644));
    fs::permissions(folder, static_cast<fs::perms>(0555));
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
}

TEST_F(ReplaceFileTest, KeepsALinkToARegularFileOfItsFolder) {
    fs::create_directory(folder / "below");
    for (const fs::path& real : {folder / "scores.ini", folder / "below" / "scores.ini"}) {
        Put(real, "old");
        fs::remove(file);
        fs::create_symlink(fs::relative(real, folder), file);
        ReplaceFile(file, "new");
        EXPECT_TRUE(fs::is_symlink(file)) << real;
        EXPECT_EQ(Contents(real), "new") << real;
    }
}

// What is not a regular file of ours stays as it was, and the error says why.
TEST_F(ReplaceFileTest, LeavesWhatIsNotARegularFileOfItsFolder) {
    const fs::path data = folder / "data", scores = data / "011.t98";
    fs::create_directories(data / "folder");
    fs::create_directory(folder / "elsewhere");
    Put(folder / "elsewhere" / "passwd", "root:x:0:0\n");
    Put(data / "folder" / "inside", "kept");
    ASSERT_EQ(mkfifo((data / "fifo").c_str(), 0644), 0);
    struct Case {
        const char* what;
        std::function<void()> make;  // puts it at `scores`
        std::string said;
    };
    const auto link = [&](const fs::path& to) {
        return [&, to] { fs::create_symlink(to, scores); };
    };
    const Case cases[] = {
        {"a folder", [&] { fs::rename(data / "folder", scores); },
         "is not a regular file but a folder"},
        {"a FIFO", [&] { fs::rename(data / "fifo", scores); }, "is not a regular file but a FIFO"},
        {"a link to a file outside", link(folder / "elsewhere" / "passwd"),
         "is a link out of its folder"},
        {"a relative link outside", link("../elsewhere/passwd"), "is a link out of its folder"},
        {"a link to a device", link("/dev/null"), "is a link out of its folder"},
        {"a link to a FIFO inside", link("fifo"), "is not a regular file but a FIFO"},
        {"a link to a folder inside", link("folder"), "is not a regular file but a folder"},
        {"a link to nothing", link("gone"), "is a link to nothing"},
    };
    for (const Case& c : cases) {
        c.make();
        try {
            ReplaceFile(scores, "[Scores]\r\n");
            ADD_FAILURE() << c.what << ": replaced";
        } catch (const FileRefused& error) {
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos)
                << c.what << ": " << error.what();
        }
        EXPECT_EQ(Contents(folder / "elsewhere" / "passwd"), "root:x:0:0\n") << c.what;
        if (fs::is_symlink(scores)) {
            fs::remove(scores);
        } else if (fs::is_fifo(scores)) {
            fs::rename(scores, data / "fifo");
        } else {
            fs::rename(scores, data / "folder");
        }
        EXPECT_EQ(Contents(data / "folder" / "inside"), "kept") << c.what;
        EXPECT_TRUE(fs::is_fifo(data / "fifo")) << c.what;
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(data), {}).size(), 2u) << c.what;
    }
    if (geteuid() != 0) GTEST_SKIP() << "only root makes a device node";
    ASSERT_EQ(mknod(scores.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);  // as /dev/null
    EXPECT_THROW(ReplaceFile(scores, "[Scores]\r\n"), FileRefused);
    EXPECT_TRUE(fs::is_character_file(scores));
}

// Another player of a shared folder made the lock file, which this one may
// only read: it locks all the same. A link in its place is not followed.
TEST_F(ReplaceFileTest, TheLockFileNeedsOnlyToBeReadable) {
    Put(folder / "011.t98.lock", "");
    fs::permissions(folder / "011.t98.lock", static_cast<fs::perms>(0444));
    EXPECT_NO_THROW(FileLock{file});
    fs::remove(folder / "011.t98.lock");
    fs::create_symlink(folder / "elsewhere", folder / "011.t98.lock");
    EXPECT_THROW(FileLock{file}, std::system_error);
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

TEST_F(ReplaceFileTest, RepeatedSavesLeakNothing) {
    const int before = OpenDescriptors();
    for (int i = 0; i < 200; ++i) ReplaceFile(file, "save " + std::to_string(i));
    EXPECT_EQ(Contents(file), "save 199");
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
    EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace tinsel
