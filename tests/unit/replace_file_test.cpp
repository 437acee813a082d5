// A file of the player's on disk: reading whatever is there, and replacing it
// so that a failure at any point leaves the old file whole and nothing that
// is not ours is replaced: what only POSIX systems have (modes, FIFOs, links,
// devices). What Windows shares is in desktop_files_test.cpp.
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

#include "file_folder_fixture.h"
#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
// Runs ReadBoundedFile, ReplaceFile and FileLock on real files in the test's folder and checks
// both the answer and what is left on disk afterwards. A refusal must leave the old contents, the
// folder's other entries and whatever a link points to as they were. Tests that rely on
// permissions change the modes step by step, so that each failure has one cause. Checks that root
// would defeat, or that only root can make, come last in their tests, because GTEST_SKIP leaves
// the test at once.
class ReplaceFileTest : public FileFolderTest {
protected:
    // Each entry of /proc/self/fd is one open descriptor of this process. The one opened to read
    // the folder is counted too, but equally in each call, so two counts can be compared.
    static int OpenDescriptors() {
        return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    }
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
    // One byte more than the 1024 allowed below, to pin the limit exactly.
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
        // The system says 0 bytes for it: reading goes on past the size it gave.
        {"of unknown size", "/proc/self/status", Status::TooLarge, "is larger than 1 KiB"},
        {"below a file", folder / "small" / "x", Status::Unreadable,
         std::string("cannot be read (") + std::strerror(ENOTDIR) + ")"},
    };
    for (const Case& c : cases) {
        const FileContents contents = ReadBoundedFile(c.file, 1024);
        EXPECT_EQ(contents.status, c.status) << c.what;
        EXPECT_EQ(contents.problem, c.problem) << c.what;
        // Only a file read in full hands over bytes. One that is too large gives none, not its
        // first 1024.
        EXPECT_EQ(contents.bytes, c.status == Status::Read ? "[Scores]\r\n" : "") << c.what;
    }
    // With room for 1 MiB the same file is read to its end although its stated size is 0: the
    // first field and the last line end are both there.
    const FileContents status = ReadBoundedFile("/proc/self/status", 1 << 20);
    EXPECT_EQ(status.bytes.substr(0, 5), "Name:");
    EXPECT_EQ(status.bytes.back(), '\n');
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    // Mode 0200 lets the owner write but not read, so opening the file for reading fails with
    // EACCES.
    fs::permissions(folder / "small", static_cast<fs::perms>(0200));
    EXPECT_EQ(ReadBoundedFile(folder / "small", 1024).problem,
              std::string("cannot be read (") + std::strerror(EACCES) + ")");
}

TEST_F(ReplaceFileTest, ReplacesTheWholeFileAndLeavesNothingElse) {
    ReplaceFile(file, "a long first text\r\n");
    EXPECT_EQ(Contents(file), "a long first text\r\n");
    // The umask can only be learnt by setting it, so it is set to 0 and put back at once. With a
    // umask of 022 the new file has mode 0644, with 077 it has 0600.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0644 & ~mask));

    // The second text is shorter, so any rest of the first one would show.
    ReplaceFile(file, "short");
    EXPECT_EQ(Contents(file), "short");
    // No temporary file may stay beside the real one.
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
}

TEST_F(ReplaceFileTest, KeepsTheOldFilesMode) {
    Put(file, "old");
    fs::permissions(file, static_cast<fs::perms>(0640));
    // Under this umask a newly created file could have 0600 at most, so 0640 can only come from
    // the old file. The umask belongs to the whole process and is put back for the tests that
    // follow.
    const mode_t mask = umask(0077);  // the old mode wins over the umask
    ReplaceFile(file, "new");
    umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0640));
}

TEST_F(ReplaceFileTest, UnwritablePlacesFailAndChangeNothing) {
    // No data folder.
    EXPECT_THROW(ReplaceFile(folder / "data" / "011.t98", "new"), std::system_error);
    // The missing data folder is not made on the way.
    EXPECT_EQ(FolderNames(), Names{});

    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    Put(file, "old");
    // Renaming over a file needs write permission on the folder only, so a write-protected file is
    // not kept by the system alone: ReplaceFile has to refuse it.
    fs::permissions(file, static_cast<fs::perms>(0444));
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(Contents(file), "old");
    // The file is writable again, so the next failure can only come from the folder, where no new
    // name can be made now.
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
        // On the first round there is nothing to remove, which is no error. On the second this
        // takes away the link, not the file it names.
        fs::remove(file);
        // The link holds a path relative to the folder, "scores.ini" and then "below/scores.ini",
        // so a folder below counts as inside too.
        fs::create_symlink(fs::relative(real, folder), file);
        ReplaceFile(file, "new");
        EXPECT_TRUE(fs::is_symlink(file)) << real;
        EXPECT_EQ(Contents(real), "new") << real;
    }
}

// What is not a regular file of ours stays as it was, and the error says why.
TEST_F(ReplaceFileTest, LeavesWhatIsNotARegularFileOfItsFolder) {
    // The folder that counts here is `data`; `elsewhere` lies beside it and is therefore outside.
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
        // `to` is copied into the inner function, because the path passed in is gone by the time
        // the case is made. `scores` outlives the cases and is held by reference.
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
            // ADD_FAILURE does not leave the test, so the clearing up below still runs and the
            // next case finds its pieces in place.
            ADD_FAILURE() << c.what << ": replaced";
        } catch (const FileRefused& error) {
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos)
                << c.what << ": " << error.what();
        }
        EXPECT_EQ(Contents(folder / "elsewhere" / "passwd"), "root:x:0:0\n") << c.what;
        // The link is asked for first because is_fifo follows links. A link to the FIFO would
        // otherwise be taken for the FIFO itself and renamed over it.
        if (fs::is_symlink(scores)) {
            fs::remove(scores);
        } else if (fs::is_fifo(scores)) {
            fs::rename(scores, data / "fifo");
        } else {
            // What is left is the folder, which goes back to its old name for the case that links
            // to it.
            fs::rename(scores, data / "folder");
        }
        EXPECT_EQ(Contents(data / "folder" / "inside"), "kept") << c.what;
        EXPECT_TRUE(fs::is_fifo(data / "fifo")) << c.what;
        // Just `folder` and `fifo` remain, so the refused save left no file of its own.
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(data), {}).size(), 2u) << c.what;
    }
    if (geteuid() != 0) GTEST_SKIP() << "only root makes a device node";
    ASSERT_EQ(mknod(scores.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);  // as /dev/null
    EXPECT_THROW(ReplaceFile(scores, "[Scores]\r\n"), FileRefused);
    // The device node must still be there and not have become a regular file.
    EXPECT_TRUE(fs::is_character_file(scores));
}

// Another player of a shared folder made the lock file, which this one may
// only read: it locks all the same. A link in its place is not followed.
TEST_F(ReplaceFileTest, TheLockFileNeedsOnlyToBeReadable) {
    Put(folder / "011.t98.lock", "");
    fs::permissions(folder / "011.t98.lock", static_cast<fs::perms>(0444));
    // The lock is a temporary and ends with this statement, before its file is removed below.
    EXPECT_NO_THROW(FileLock{file});
    fs::remove(folder / "011.t98.lock");
    fs::create_symlink(folder / "elsewhere", folder / "011.t98.lock");
    EXPECT_THROW(FileLock{file}, std::system_error);
    // The link points to nothing. Opening it for creation and following it would have made this
    // file.
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

TEST_F(ReplaceFileTest, RepeatedSavesLeakNothing) {
    const int before = OpenDescriptors();
    // One descriptor lost in each save would raise the count by 200.
    for (int i = 0; i < 200; ++i) ReplaceFile(file, "save " + std::to_string(i));
    EXPECT_EQ(Contents(file), "save 199");
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
    EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace tinsel
