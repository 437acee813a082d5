// The player's files as both desktops keep them, Linux and Windows alike (this
// file is built for both): a save replaces the whole file or nothing, saves
// take turns under a lock, the player's folder may have any name, and the
// game's data are refreshed beside the scores.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "file_folder_fixture.h"
#include "platform/files/data_files.h"
#include "platform/files/data_refresh.h"
#include "platform/files/replace_file.h"
#include "platform/settings/settings.h"
#include "scores/score_store.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;
using DesktopFiles = FileFolderTest;

TEST_F(DesktopFiles, ReplacesTheWholeFileThroughShortWritesAndLeavesNothingElse) {
    ReplaceFile(file, "a long first text\r\n");
    EXPECT_EQ(Contents(file), "a long first text\r\n");
    // Writes one byte a call and returns 1, so the 23-byte text below arrives whole only if
    // ReplaceFile goes on from where each short write stopped.
    const WriteCall oneByteAtATime = [](int fd, const void* data, size_t) {
        return ::write(fd, data, 1);
    };
    ReplaceFile(file, "[Scores]\r\nName0=holly\r\n", oneByteAtATime);
    EXPECT_EQ(Contents(file), "[Scores]\r\nName0=holly\r\n");
    // The listing shows that whatever a save writes on its way, nothing but the file itself stays
    // in the folder afterwards.
    EXPECT_EQ(FolderNames(), (Names{"011.t98"}));
}

TEST_F(DesktopFiles, AWriteFailingHalfWayLeavesTheOldFileWhole) {
    Put(file, "the old table");
    const std::string text(4096, 'n');
    // Two ways for a write to fail: -1 with the reason in errno, and 0, which reports no progress.
    // Taking 0 for a short write and trying again would loop for ever.
    for (const auto& [result, error] : {std::pair{-1, ENOSPC}, std::pair{0, EIO}}) {
        size_t written = 0;
        const WriteCall failingHalfWay = [&](int fd, const void* data, size_t size) -> ssize_t {
            if (written >= text.size() / 2) {
                errno = error;
                return result;
            }
            // Real writes are capped so that they add up to exactly 2048 of the 4096 bytes. If the
            // first call offers all 4096, it writes 2048 and the next call fails.
            const auto got =
                ::write(fd, data, static_cast<unsigned>(std::min(size, text.size() / 2 - written)));
            written += static_cast<size_t>(got);
            return got;
        };
        try {
            ReplaceFile(file, text, failingHalfWay);
            ADD_FAILURE() << error << ": no error";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code().value(), error);
            EXPECT_NE(std::string(failure.what()).find(std::generic_category().message(error)),
                      std::string::npos)
                << failure.what();
        }
        // Shows that the failure came after half the text had really been written, not at the
        // first call, so the old contents below outlived a save already under way.
        EXPECT_EQ(written, text.size() / 2) << error;
        EXPECT_EQ(Contents(file), "the old table") << error;
        EXPECT_EQ(FolderNames(), (Names{"011.t98"})) << error;
    }
}

TEST_F(DesktopFiles, ClearsTempFilesOfKilledSavesOnly) {
    // No machine numbers a process so high.
    const fs::path dead = folder / "011.t98.tmp-999999999-0";
    // This test's own process is surely running, so a temp file carrying its number must count as
    // a save still in progress and be kept.
    const fs::path alive = folder / ("011.t98.tmp-" + std::to_string(getpid()) + "-77");
    Put(dead, "half a table");
    Put(alive, "being written");
    // The process number is the dead one again, but the name starts with another file's name, so
    // saving 011.t98 must leave it alone.
    Put(folder / "other.tmp-999999999-0", "not ours");
    ReplaceFile(file, "new");
    EXPECT_EQ(FolderNames(),
              (Names{"011.t98", alive.filename().string(), "other.tmp-999999999-0"}));
}

TEST_F(DesktopFiles, AFolderInTheFilesPlaceIsRefusedAndKept) {
    // Makes the target path itself a folder, and one with something in it, so the check after the
    // refusal can tell that its contents were kept too.
    fs::create_directories(file / "inside");
    try {
        ReplaceFile(file, "[Scores]\r\n");
        ADD_FAILURE() << "replaced";
    } catch (const FileRefused& error) {
        EXPECT_NE(std::string(error.what()).find("is not a regular file but a folder"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    // No data folder at all.
    EXPECT_THROW(ReplaceFile(folder / "data" / "011.t98", "new"), std::system_error);
}

TEST_F(DesktopFiles, ALockWaitsForItsHolderToLetGo) {
    std::atomic<bool> taken{false};
    // Declared outside the block because the join has to come after `first` is released. Joining
    // inside would hang, as the thread waits for that very lock.
    std::thread second;
    {
        const FileLock first(file);
        second = std::thread([&] {
            const FileLock next(file);
            taken = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // A thread slow to start cannot make this fail, since `taken` stays false until the lock
        // is let go. EXPECT rather than ASSERT matters here: an early return would destroy a
        // thread not yet joined, which ends the whole program.
        EXPECT_FALSE(taken) << "two holders at once";
    }
    second.join();
    EXPECT_TRUE(taken);
}

// Folders as players name them: letters beyond ASCII, spaces, an apostrophe.
// Each save is read back, and on Windows no lock is left beside the files.
TEST_F(DesktopFiles, SettingsAndScoresAreKeptInAFolderOfAnyName) {
    const KeyNameLookup keyName = [](std::string_view name) { return std::string(name); };
    for (const char* name : {"Zoë Øster", "Mary O'Neil's games", "雪の日 ❄"}) {
        const fs::path player = folder / PathOfText(name);
        const fs::path settingsFile = player / "settings.ini";
        const fs::path scoreFile = player / "data" / ScoreFile;
        EXPECT_EQ(LockFile(settingsFile), player / "settings.ini.lock") << name;
#ifdef _WIN32
        // An earlier version's lock file goes at the first save.
        fs::create_directories(player);
        Put(LockFile(settingsFile), "");
#endif

        Settings chosen;
        chosen.fullscreen = false;
        chosen.musicVolume = 40;
        // Except on Windows, where the lines above made it, the player's folder does not exist
        // yet, so this save has to create it.
        EXPECT_TRUE(SaveSettings(settingsFile, Settings{}, chosen)) << name;
        EXPECT_EQ(LoadSettings(settingsFile, keyName), chosen) << name;

        fs::create_directories(scoreFile.parent_path());
        ScoreState scores;
        // No score file exists yet, so the read must still give a table to start from. Both copies
        // begin equal to it.
        scores.HiScoreTable = scores.FileTable = ReadStoredTable(scoreFile).table;
        SaveEntry(scoreFile, scores, {{"Holly", "90000", "7"}, 90000});
        const StoredTable stored = ReadStoredTable(scoreFile);
        EXPECT_TRUE(stored.found) << name << ": " << stored.problem;
        EXPECT_EQ(stored.table[0], (HiScoreEntry{"Holly", "90000", "7"})) << name;
        // Compares every row, not just the new one: after the save, the table in memory and the
        // one on disk must agree.
        EXPECT_EQ(stored.table, scores.HiScoreTable) << name;
#ifdef _WIN32
        EXPECT_EQ(NamesIn(player), (Names{"data", "settings.ini"})) << name;
        EXPECT_EQ(NamesIn(scoreFile.parent_path()), (Names{"011.t98"})) << name;
#endif
    }
}

TEST_F(DesktopFiles, TheGamesDataAreRefreshedAndTheScoresNeverTouched) {
    const fs::path game = folder / "game", player = folder / "player" / "data";
    fs::create_directories(game);
    fs::create_directories(player);
    // A complete set comes first, because a refresh stops at a missing game file. The table below
    // then overwrites some of these with its own contents.
    for (int32_t k = 0; k < SampleCount; ++k) Put(game / SampleFile(Sample{k}), "sample");
    for (int32_t n = 0; n < SongCount; ++n) {
        Put(game / SongFile(Song{n}), "song");
        Put(game / SongRenderPath(SongFile(Song{n})), "render");
    }
    struct File {
        std::string name, inGame, before, after;  // "" for no file
    };
    const File files[] = {
        {"000.t98", "sample", "", "sample"},                // missing: copied
        {"006.t98", "new song", "old song", "new song"},    // changed: refreshed
        {"006.ogg", "render", "render", "render"},          // the same: left
        {"011.t98", "defaults", "my scores", "my scores"},  // the player's
        {"notes.txt", "other", "", ""},                     // not the game's data
    };
    for (const File& f : files) {
        if (!f.inGame.empty()) Put(game / f.name, f.inGame);
        if (!f.before.empty()) Put(player / f.name, f.before);
    }
    // Contents cannot show whether an identical file was written again, so its time is kept for
    // comparison after the refresh.
    const auto unchanged = fs::last_write_time(player / "006.ogg");
    RefreshGameData(game, player);
    for (const File& f : files) {
        EXPECT_EQ(fs::exists(player / f.name), !f.after.empty()) << f.name;
        if (!f.after.empty()) {
            EXPECT_EQ(Contents(player / f.name), f.after) << f.name;
        }
    }
    // A render that the table does not list, to show that the rest of the set is copied as well.
    EXPECT_EQ(Contents(player / "010.ogg"), "render");
    EXPECT_EQ(fs::last_write_time(player / "006.ogg"), unchanged);
}

// A start that cannot refresh them stops, rather than play old files.
TEST_F(DesktopFiles, GameDataThatCannotBeRefreshedStopTheStart) {
    const fs::path game = folder / "game", player = folder / "player" / "data";
    fs::create_directories(game);
    // Only the samples, 000 to 005, are there, so the first song, 006.t98, is the first file found
    // missing.
    for (int32_t k = 0; k < SampleCount; ++k) Put(game / SampleFile(Sample{k}), "sample");
    try {
        RefreshGameData(game, player);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("006.t98 is missing"), std::string::npos)
            << error.what();
    }
    for (int32_t n = 0; n < SongCount; ++n) {
        Put(game / SongFile(Song{n}), "song");
        Put(game / SongRenderPath(SongFile(Song{n})), "render");
    }
    // Clears any copy the failed run left, so that a folder can take its name. Creating that
    // folder needs the player's folder to exist, which only the first refresh can have made.
    fs::remove(player / "000.t98");
    fs::create_directory(player / "000.t98");
    // New contents, so the refresh has a reason to replace the player's 000.t98 and runs into the
    // folder there.
    Put(game / "000.t98", "a new sample");
    try {
        RefreshGameData(game, player);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // In the game's words, what to do, then the reason.
        EXPECT_NE(std::string(error.what())
                      .find(": its file is not one of ours; move it away "
                            "and start again ("),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("is not a regular file but a folder"),
                  std::string::npos)
            << error.what();
    }
    // The refusal must not clear the way by itself: the folder stays for the player to move.
    EXPECT_TRUE(fs::is_directory(player / "000.t98"));
}

}  // namespace
}  // namespace tinsel
