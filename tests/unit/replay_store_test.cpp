// The replays' folder beside the table: one file an entry, kept while the
// entry is in the table, and never a file that is not ours replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/game_replay.h"
#include "file_folder_fixture.h"
#include "platform/files/replace_file.h"
#include "replay/replay.h"
#include "replay/replay_store.h"
#include "replay_sample.h"
#include "scores/hiscore_format.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

// Checks the folder of replays that stands beside the score table. A test writes a table to disk,
// calls SaveReplay for one entry, then lists the folder or reads the replay back with
// ReadReplayFile. The table has to be on disk first, because SaveReplay goes by what that file
// holds when it decides which replays stay. Later tests put something foreign where a replay or
// the folder itself belongs and expect FileRefused with nothing changed.
class ReplayStoreTest : public FileFolderTest {
protected:
    // Entries take their ranks in the order given, with no sorting, and the places after them stay
    // at their defaults. The list must not be longer than the table.
    void PutTable(std::initializer_list<HiScoreEntry> entries) const {
        HiScores table{};
        int rank = 0;
        for (const HiScoreEntry& entry : entries) table[rank++] = entry;
        Put(file, TableText(table));
    }
    fs::path Replays() const { return folder / "replays"; }
    fs::path ReplayOf(const HiScoreEntry& entry) const { return Replays() / ReplayFileName(entry); }

    const HiScoreEntry holly{"holly", "1250", "3"}, ivy{"ivy", "900", "2"},
        tree{"tree", "5000", "9"};
    const std::string text = ReplayText(Sample());
};

TEST_F(ReplayStoreTest, EachEntryKeepsOneReplayUntilItLeavesTheTable) {
    PutTable({holly, ivy});
    SaveReplay(file, holly, text);
    SaveReplay(file, ivy, text);
    // A name is the score, the level and the entry's name with two hex digits a byte: h is 68, o
    // is 6f, l is 6c and y is 79, so holly becomes 686f6c6c79.
    EXPECT_EQ(NamesIn(Replays()), (Names{"1250-3-686f6c6c79.replay", "900-2-697679.replay"}));
    EXPECT_EQ(Contents(ReplayOf(holly)), text);
    const StoredReplay read = ReadReplayFile(ReplayOf(holly), ReplayVersion());
    ASSERT_TRUE(read.ok) << read.problem;
    EXPECT_EQ(read.replay, Sample());

    // What is not a replay of ours stays, whatever its name.
    Put(Replays() / "notes.replay", "my own notes\n");
    // The link leads to ivy's replay, which the next save removes. It must still be listed
    // afterwards, though it then leads nowhere.
    fs::create_symlink(ReplayOf(ivy), Replays() / "link.replay");
    // Another game's entry pushes ivy out of the table.
    PutTable({tree, holly});
    // Saving tree also clears out replays whose entry has left the table, which is how ivy's file
    // goes without a call of its own.
    SaveReplay(file, tree, text);
    EXPECT_EQ(NamesIn(Replays()), (Names{"1250-3-686f6c6c79.replay", "5000-9-74726565.replay",
                                         "link.replay", "notes.replay"}));
    // An entry the table on disk does not hold (it no longer ranked) keeps no replay.
    SaveReplay(file, ivy, text);
    EXPECT_FALSE(fs::exists(ReplayOf(ivy)));
    for (const std::string& name : NamesIn(Replays())) EXPECT_EQ(name.find(".tmp-"), name.npos);
}

TEST_F(ReplayStoreTest, ANameMakesNoPath) {
    const HiScoreEntry sly{"../../x/", "10", "1"};
    // Dots become 2e and slashes 2f, so no separator reaches the file system.
    EXPECT_EQ(ReplayFileName(sly), "10-1-2e2e2f2e2e2f782f.replay");
    PutTable({sly});
    SaveReplay(file, sly, text);
    EXPECT_EQ(NamesIn(folder), (Names{"011.t98", "011.t98.lock", "replays"}));
}

TEST_F(ReplayStoreTest, WhatIsNotAReplayOfOursIsNeverReplaced) {
    const fs::path outside = folder / "elsewhere" / "passwd";
    fs::create_directories(outside.parent_path());
    Put(outside, "root:x:0:0\n");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    } cases[] = {
        {"a file of someone else's", [&] { Put(ReplayOf(holly), "root:x:0:0\n"); },
         "is not a replay of ours"},
        {"a folder", [&] { fs::create_directory(ReplayOf(holly)); }, "a folder"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(ReplayOf(holly).c_str(), 0644), 0); }, "a FIFO"},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", ReplayOf(holly)); },
         "a device"},
        {"a link out of the folder", [&] { fs::create_symlink(outside, ReplayOf(holly)); },
         "is not a replay of ours"},
        {"too large", [&] { Put(ReplayOf(holly), std::string(MaxReplayFileBytes + 1, '#')); },
         "larger than 4 MiB"},
    };
    // Holly must be in the table: an entry outside it keeps no replay, and the save would then
    // have no cause to refuse.
    PutTable({holly});
    for (const Case& c : cases) {
        // Each case needs an empty, real folder, since mkfifo and the create calls fail where
        // something already stands.
        fs::remove_all(Replays());
        fs::create_directory(Replays());
        c.make();
        // symlink_status looks at the link and not its target, so a link swapped for a plain file
        // would show as a changed type.
        const auto before = fs::symlink_status(ReplayOf(holly)).type();
        try {
            SaveReplay(file, holly, text);
            ADD_FAILURE() << c.what << " was replaced";
        } catch (const FileRefused& error) {
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos)
                << c.what << ": " << error.what();
        }
        EXPECT_EQ(fs::symlink_status(ReplayOf(holly)).type(), before) << c.what;
        EXPECT_FALSE(ReadReplayFile(ReplayOf(holly), ReplayVersion()).ok) << c.what;
    }
    EXPECT_EQ(Contents(outside), "root:x:0:0\n");

    // Nor is anything that stands in the folder's own place used in its stead.
    for (const bool link : {false, true}) {
        // remove_all takes away a link itself and leaves what it leads to.
        fs::remove_all(Replays());
        if (link) {
            fs::create_symlink(outside.parent_path(), Replays());
        } else {
            Put(Replays(), "x");
        }
        EXPECT_THROW(SaveReplay(file, holly, text), FileRefused) << link;
        EXPECT_EQ(NamesIn(outside.parent_path()), Names{"passwd"});
    }
}

}  // namespace
}  // namespace tinsel
