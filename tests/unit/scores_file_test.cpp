// The score file on disk: reading whatever is there, and replacing it so that
// a failure at any point leaves the old file whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "scores/profile_reader.h"
#include "scores/score_file.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Checks on a real folder how ReadProfile takes whatever lies at the score file's path and how
// ReplaceFile puts a new text there. SetUp gives a test its own empty folder and TearDown clears
// it; in between, a test sets the scene, makes its calls, and compares values, the file's text or
// the folder's list of names. Two tests hand ReplaceFile a write call of their own in place of the
// system's, which brings about short and failing writes without a full disk.
class ScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("tinsel-scores-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of this name, since process numbers come
        // round again.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "011.t98";
    }
    void TearDown() override {
        // A test may end with its folder read-only, and nothing in it could then be removed.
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
        for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename());
        return names;
    }
    // The listing's own descriptor is in the count, so compare two counts and do not read one by
    // itself.
    static int OpenDescriptors() {
        return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    }

    fs::path folder, file;
};

TEST_F(ScoreFileTest, MissingOddOrUnreadableFilesReadAsEmpty) {
    // "d" is the fallback handed in: getting it back means that no such key was read.
    EXPECT_EQ(ReadProfile(file).Value("Scores", "Name0", "d"), "d");
    fs::create_directory(file);
    EXPECT_EQ(ReadProfile(file).Value("Scores", "Name0", "d"), "d");
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);  // must not wait for a writer
    EXPECT_EQ(ReadProfile(file).Value("Scores", "Name0", "d"), "d");
    fs::remove(file);
    // A value of 10 MiB with no line end: what is read of it comes back cut to MaxProfileValue
    // characters.
    Put(file, "[Scores]\nName0=" + std::string(10 << 20, 'x'));
    EXPECT_EQ(ReadProfile(file).Value("Scores", "Name0", "d"), std::string(MaxProfileValue, 'x'));
}

TEST_F(ScoreFileTest, ReadsOnlyTheStartOfAHugeFile) {
    // The blank lines alone are MaxProfileBytes long, so Name1 lies past the part that is read,
    // while Name0 lies within it.
    Put(file, "[Scores]\nName0=holly\n" + std::string(MaxProfileBytes, '\n') + "Name1=ivy\n");
    const Profile profile = ReadProfile(file);
    EXPECT_EQ(profile.Value("Scores", "Name0", "d"), "holly");
    EXPECT_EQ(profile.Value("Scores", "Name1", "d"), "d");
}

TEST_F(ScoreFileTest, ReplacesTheWholeFileAndLeavesNothingElse) {
    ReplaceFile(file, "a long first text\r\n");
    EXPECT_EQ(Contents(file), "a long first text\r\n");
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0644 & ~mask));

    ReplaceFile(file, "short");
    EXPECT_EQ(Contents(file), "short");
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
}

TEST_F(ScoreFileTest, ClearsTempFilesOfKilledSaves) {
    // pid_max never reaches this, so no process of that number runs.
    const fs::path dead = folder / "011.t98.tmp-999999999-0";
    // This process is running, so by its number the file may belong to a save under way and must
    // stay.
    const fs::path alive = folder / ("011.t98.tmp-" + std::to_string(getpid()) + "-77");
    Put(dead, "half a table");
    Put(alive, "being written");
    // The same dead process number, but after another file's name: the clearing must go by the
    // name of the file being saved.
    Put(folder / "other.tmp-999999999-0", "not ours");
    ReplaceFile(file, "new");
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(folder / "other.tmp-999999999-0"));
}

TEST_F(ScoreFileTest, KeepsTheOldFilesMode) {
    Put(file, "old");
    fs::permissions(file, static_cast<fs::perms>(0640));
    const mode_t mask = umask(0077);  // the old mode wins over the umask
    ReplaceFile(file, "new");
    umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0640));
}

TEST_F(ScoreFileTest, WritesThroughShortWrites) {
    // Takes one byte of whatever is offered, as a real write may. The 23 bytes below need 23
    // calls, each going on where the last one stopped.
    const WriteCall oneByteAtATime = [](int fd, const void* data, size_t) {
        return ::write(fd, data, 1);
    };
    ReplaceFile(file, "[Scores]\r\nName0=holly\r\n", oneByteAtATime);
    EXPECT_EQ(Contents(file), "[Scores]\r\nName0=holly\r\n");
}

TEST_F(ScoreFileTest, AWriteFailingHalfWayLeavesTheOldFileWhole) {
    Put(file, "the old table");
    const std::string text(4096, 'n');
    struct Failure {
        std::string_view name;
        ssize_t result;
        int error;
        std::string_view reason;
    };
    // A write that returns 0 is no error to the system, yet it must end the save as one: trying
    // again could go on for ever.
    for (const Failure failure : {Failure{"disk full", -1, ENOSPC, "No space left on device"},
                                  Failure{"nothing written", 0, EIO, "Input/output error"}}) {
        size_t written = 0;
        const WriteCall failingHalfWay = [&](int fd, const void* data, size_t size) -> ssize_t {
            if (written >= text.size() / 2) {
                errno = failure.error;
                return failure.result;
            }
            // Stops at the half, 2048 of 4096 bytes: an offer of 4096 is cut to 2048, and once the
            // half is written the next call fails.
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

TEST_F(ScoreFileTest, UnwritablePlacesFailAndChangeNothing) {
    // No data folder.
    EXPECT_THROW(ReplaceFile(folder / "data" / "011.t98", "new"), std::system_error);
    EXPECT_EQ(FolderNames(), Names{});

    // A folder where the file should be.
    fs::create_directory(file);
    Put(file / "inside", "kept");
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(Contents(file / "inside"), "kept");
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
    fs::remove_all(file);

    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    Put(file, "old");
    // A rename over a read-only file needs just the folder's leave, so the file's own mode has to
    // be what stops this save.
    fs::permissions(file, static_cast<fs::perms>(0444));
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(Contents(file), "old");
    fs::permissions(file, static_cast<fs::perms>(0644));
    fs::permissions(folder, static_cast<fs::perms>(0555));
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
}

TEST_F(ScoreFileTest, ReplacesTheFileALinkNames) {
    fs::create_directory(folder / "elsewhere");
    const fs::path real = folder / "elsewhere" / "scores.ini";
    Put(real, "old");
    fs::create_symlink(real, file);
    ReplaceFile(file, "new");
    // Renaming onto the link's path would have replaced the link itself and left the real file
    // old.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(Contents(real), "new");
}

TEST_F(ScoreFileTest, RepeatedSavesLeakNothing) {
    const int before = OpenDescriptors();
    for (int i = 0; i < 200; ++i) ReplaceFile(file, "save " + std::to_string(i));
    EXPECT_EQ(Contents(file), "save 199");
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
    EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace tinsel
