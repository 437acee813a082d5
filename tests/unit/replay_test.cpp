// Replays as files: their text read back, what keeps one from being
// trusted, the recording's buffer, and their folder beside the table.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_replay.h"
#include "file_folder_fixture.h"
#include "platform/replace_file.h"
#include "replay/recorder.h"
#include "replay/replay.h"
#include "replay/replay_store.h"
#include "scores/hiscore_format.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

// A replay with a value of its own in every field.
Replay Sample() {
    Replay replay;
    replay.version = std::string(ReplayVersion());
    replay.complete = false;
    replay.end = ReplayEnd::Left;
    replay.startTick = 812;
    replay.ticks = 3456;
    replay.score = 12500;
    replay.level = 7;
    ReplayStart& s = replay.start;
    s.seed = 4000000000u;
    s.draws = 123456789012ULL;
    s.dropTicks = 5;
    s.shrinkStep = 4;
    s.curtainOffset = 54;
    s.titleTicks = 99;
    s.gameOverTicks = 250;
    s.introScroll = -3;
    s.bandScroll = 17;
    s.hiScoreRank = 26;
    s.nameLength = 3;
    s.name = {'h', ' ', '!'};
    s.soundOn = 0;
    s.musicOn = 1;
    s.wantedSong = 4;
    s.playingSong = 1;
    for (int i = 0; i < ReplayFlakes; ++i) {
        s.snowX[i] = (i * 7) % 240;
        s.snowY[i] = (i * 13) % 432;
    }
    for (int i = 0; i < ReplayCells; ++i) {
        s.frameMap[i] = i % 9;
        s.removeMap[i] = i % 5 == 0 ? 1 : 0;
    }
    for (int i = 0; i < ReplayTitlePhases; ++i) s.titlePhases[i] = 0.1 * i + 1.0 / 3;
    s.gameOverPhases = {0.01, 6.27, 1e-9, 3.14159, 2};
    s.nameEntryPhases = {6.28, 0, 0.5, 1.25, 5.999999999};
    replay.events = {{2, 37, ReplayEventKind::Down},
                     {2, 27, ReplayEventKind::Press},
                     {40, 40, ReplayEventKind::Down},
                     {3456, 115, ReplayEventKind::Press}};
    return replay;
}

TEST(ReplayTextTest, ReadsBackEveryValueItWrote) {
    const Replay replay = Sample();
    const std::string text = ReplayText(replay);
    EXPECT_EQ(ParseReplay(text, ReplayVersion()), replay);
    // The events are the simulator's script lines.
    EXPECT_NE(text.find("\n40 down 40\n3456 press 115\ncheck "), std::string::npos) << text;
}

TEST(ReplayTextTest, WhatIsNotAWholeReplayOfThisVersionIsNotTrusted) {
    const std::string text = ReplayText(Sample());
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string edited = text;
        const size_t at = edited.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return edited.replace(at, from.size(), to);
    };
    Replay otherVersion = Sample();
    otherVersion.version = "0.0.1";
    Replay outOfRange = Sample();
    outOfRange.start.snowX[3] = 240;
    using Kind = ReplayError::Kind;
    struct Case {
        const char* what;
        std::string text;
        Kind kind;
        const char* said;
    } cases[] = {
        {"the score file", "[Scores]\r\nName0=holly\r\n", Kind::NotOurs, "is not a replay"},
        {"nothing", "", Kind::NotOurs, "is not a replay"},
        {"cut short", text.substr(0, text.size() / 2), Kind::Damaged, "line "},
        {"its check cut off", text.substr(0, text.rfind("check ")), Kind::Damaged, "line "},
        {"a key renamed", replaced("\nticks ", "\ntocks "), Kind::Damaged, "no \"ticks\""},
        {"a number that is none", replaced("\nscore 12500", "\nscore 12x00"), Kind::Damaged,
         "wrong score"},
        {"an event moved", replaced("\n40 down 40\n", "\n41 down 40\n"), Kind::Changed,
         "changed since it was saved"},
        {"the claim raised", replaced("\nscore 12500", "\nscore 12750"), Kind::Changed,
         "changed since it was saved"},
        {"more after the check", text + "1 down 37\n", Kind::Damaged, "followed by more"},
        {"another version", ReplayText(otherVersion), Kind::OtherVersion,
         "is a replay of tinsel 0.0.1, and this is tinsel "},
        {"a flake off the field", ReplayText(outOfRange), Kind::Damaged, "wrong snow-x"},
    };
    for (const Case& c : cases) {
        try {
            ParseReplay(c.text, ReplayVersion());
            ADD_FAILURE() << c.what << " was read";
        } catch (const ReplayError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(ReplayRecorderTest, AFullBufferMarksTheReplayIncompleteAndTheGameGoesOn) {
    ReplayRecorder recorder;
    recorder.TickBegins();
    recorder.Begin();
    for (size_t i = 0; i < ReplayEventCapacity + 5; ++i) {
        recorder.Heard(ReplayEventKind::Down, static_cast<uint16_t>(i));
        recorder.TickBegins();
    }
    EXPECT_TRUE(recorder.Recording());
    recorder.End(ReplayEnd::Curtain, 250, 1);
    const Replay replay = recorder.Finished(ReplayVersion());
    EXPECT_FALSE(replay.complete);
    ASSERT_EQ(replay.events.size(), ReplayEventCapacity);
    // Each event counts towards the tick after the one it was heard in.
    EXPECT_EQ(replay.events.front(), (ReplayEvent{2, 0, ReplayEventKind::Down}));
    EXPECT_EQ(replay.events.back().tick, ReplayEventCapacity + 1);
    EXPECT_EQ(replay.ticks, static_cast<int32_t>(ReplayEventCapacity + 6));
}

class ReplayStoreTest : public FileFolderTest {
protected:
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
    EXPECT_EQ(NamesIn(Replays()), (Names{"1250-3-686f6c6c79.replay", "900-2-697679.replay"}));
    EXPECT_EQ(Contents(ReplayOf(holly)), text);
    const StoredReplay read = ReadReplayFile(ReplayOf(holly), ReplayVersion());
    ASSERT_TRUE(read.ok) << read.problem;
    EXPECT_EQ(read.replay, Sample());

    // What is not a replay of ours stays, whatever its name.
    Put(Replays() / "notes.replay", "my own notes\n");
    fs::create_symlink(ReplayOf(ivy), Replays() / "link.replay");
    // Another game's entry pushes ivy out of the table.
    PutTable({tree, holly});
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
    PutTable({holly});
    for (const Case& c : cases) {
        fs::remove_all(Replays());
        fs::create_directory(Replays());
        c.make();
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
