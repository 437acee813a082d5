// The high scores as the game uses them: loaded at start-up, a finished game
// ranked, a name typed and the table saved.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "game_fixture.h"
#include "platform/base/diagnostics.h"
#include "platform/files/replace_file.h"
#include "platform/files/save_problem.h"
#include "platform/input/virtual_keys.h"
#include "scores/hiscore_format.h"
#include "scores/score_store.h"

namespace tinsel {
namespace {

// Drives a headless game through the life of its score table: the load at start-up, the ranking of
// a finished game, the typing of a name and the save on Enter. Most tests put a file in the data
// folder, call Start, reach the name-entry screen through EndGameOnNameEntry and send keys. They
// then compare the table in memory, the file on disk and what was said. Order matters, since a
// file changed after Start stands for another game's save, which the next save has to merge.
bool Mentions(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

class ScoresGameTest : public GameTest {
protected:
    std::filesystem::path ScoreFile() const { return workingDir / "data" / "011.t98"; }
    // Binary mode keeps the \r\n endings as given. The old contents are replaced, but the data
    // folder must exist, as a failed open is not reported here.
    void PutScoreFile(const std::string& text) const {
        std::ofstream(ScoreFile(), std::ios::binary) << text;
    }
    std::string ScoreFileText() const {
        std::ifstream in(ScoreFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Sends one key press a character, so the text passes the same filter and length limit as a
    // player's typing.
    void Type(std::string_view text) {
        for (char c : text) game->FormKeyPress(static_cast<uint8_t>(c));
    }
    // A game just ended with `score` at `level`, ranked and on the name-entry screen.
    void EndGameOnNameEntry(int32_t score, int32_t level) {
        SetScore(*game, score);
        ReachLevel(*game, level);
        game->CheckScore();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(game->GameState, gsNameEntry);
        // Takes the songs asked for so far, so that they do not show up in a later check.
        TakeSongs();
    }
    std::vector<std::string> DataNames() const {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(workingDir / "data")) {
            names.push_back(item.path().filename());
        }
        // A directory iterator gives names in no fixed order, so they are sorted to be comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The table a new run would load.
    HiScores Reloaded() {
        // A second game on the same folder reads the file afresh, so the result shows what is on
        // disk and not what `game` holds in memory.
        Game next(platform, EmbeddedImageLibrary(), true, workingDir);
        next.LoadScores();
        return next.Scores.HiScoreTable;
    }
};

TEST_F(ScoresGameTest, ABrokenFileIsSaidAndGivesTheDefaults) {
    constexpr const char* Faults = "the high-score file had faults:\nwhat could be read is kept";
    constexpr const char* Unread =
        "the high scores could not be read:\ntheir file is left as it is";
    // `said` is looked for in the diagnostic output and `notice` is the whole text shown to the
    // player. Both are null where the load must be silent. An empty file and noise give the same
    // diagnostic but different notices.
    struct Case {
        const char* what;
        std::string text;
        const char* said;
        const char* notice;
    } cases[] = {
        {"empty", "", "holds no [Scores] section", Faults},
        {"noise", std::string("\x01\xFE\0[Sco\xFFres\n==\x7F", 14), "holds no [Scores] section",
         Unread},
        {"one long line", std::string(MaxScoreFileBytes + 10, 'x'), "larger than 1 MiB", Unread},
        {"a good file", "[scores]\r\nscore0=5\r\n", nullptr, nullptr},
        {"junk values",
         "[Scores]\r\nScore0=5\r\nScore2=lots\r\nLevel2=\r\nLevel4=x\r\nScore9=1e3\r\n",
         "has values that are not numbers (Score2, Level2, Level4 and 1 more)", Faults},
    };
    for (const Case& c : cases) {
        PutScoreFile(c.text);
        // The platform outlives each Start, so notices from the case before would still be there.
        platform.notices.clear();
        const std::string said = SaidBy([&] { Start(); });
        if (c.said) {
            EXPECT_TRUE(Mentions(said, c.said)) << c.what << ": " << said;
            // However many values are bad, they share one line. The junk case has four, Score2,
            // Level2, Level4 and Score9, of which three are named and the last is counted as "1
            // more".
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
            EXPECT_EQ(platform.notices, std::vector<std::string>{c.notice}) << c.what;
        } else {
            EXPECT_EQ(said, "") << c.what;
            EXPECT_TRUE(platform.notices.empty()) << c.what;
        }
        // No case gives a value for place 1, so it must hold the default even where its neighbours
        // were read or faulty.
        EXPECT_EQ(game->Scores.HiScoreTable[1], HiScoreEntry{}) << c.what;
    }
    std::filesystem::remove(ScoreFile());
    std::filesystem::create_directory(ScoreFile());
    EXPECT_TRUE(Mentions(SaidBy([&] { Start(); }), "is not a regular file"));
}

TEST_F(ScoresGameTest, StartUpLoadsTheFileOrTheDefaults) {
    Start();
    EXPECT_EQ(game->Scores.HiScoreTable, HiScores{});
    PutScoreFile("[Scores]\r\nName0=holly\r\nScore0=900\r\nLevel0=5\r\nScore1=\r\n");
    Start();
    EXPECT_EQ(game->Scores.HiScoreTable[0], (HiScoreEntry{"holly", "900", "5"}));
    // A key that is there with no value gives an empty score, while the name and level, whose keys
    // are absent, fall back to "nobody" and "0".
    EXPECT_EQ(game->Scores.HiScoreTable[1], (HiScoreEntry{"nobody", "", "0"}));
    EXPECT_EQ(game->Scores.HiScoreTable[2], HiScoreEntry{});
}

TEST_F(ScoresGameTest, ScoreCheckChoosesTheScreenAndItsSong) {
    Start();
    SetHiScore(*game, 0, {.EntryScore = "500"});
    for (int i = 1; i < HiScoreEntries; ++i) SetHiScore(*game, i, {.EntryScore = "100"});
    struct Case {
        int32_t score, rank, state;
        std::string_view song;
    };
    // With 500 on top and 100 in all other places, a tie ranks below the score it equals: 500
    // takes place 1, and 100 equals the last place and gets none.
    for (const Case c :
         {Case{501, 0, gsNameEntry, "009.t98"}, Case{500, 1, gsNameEntry, "009.t98"},
          Case{101, 1, gsNameEntry, "009.t98"}, Case{100, NoPlace, gsGameOverScreen, "008.t98"},
          Case{0, NoPlace, gsGameOverScreen, "008.t98"}}) {
        TakeSongs();
        SetScore(*game, c.score);
        // The case before left the game on another screen, so the state is set back. CheckScore
        // ranks without inserting, which is why 101 still comes in at place 1 after 501 and 500.
        EnterState(*game, gsScoreCheck);
        game->CheckScore();
        EXPECT_EQ(game->Scores.HiScoreRank, c.rank) << c.score;
        EXPECT_EQ(game->GameState, c.state) << c.score;
        EXPECT_EQ(TakeSongs(), std::vector<std::string>{std::string(c.song)}) << c.score;
    }
}

TEST_F(ScoresGameTest, TypingTakesOnlyNameCharactersUpTo16) {
    Start();
    EndGameOnNameEntry(10, 1);
    game->FormKeyPress(CharBackspace);  // nothing to remove
    EXPECT_EQ(game->Scores.NameBuffer, "");
    Type("ms");  // typed, not the audio switches
    EXPECT_EQ(game->Audio.SoundOn, 1);
    EXPECT_EQ(game->Audio.MusicOn, 1);
    // Among these codes are the neighbours of the letter ranges: 64 and 91 stand around A to Z, 96
    // and 123 around a to z.
    for (int code : {0, 9, 31, 34, 35, 38, 43, 60, 64, 91, 96, 123, 126, 127, 128, 200, 255}) {
        game->FormKeyPress(static_cast<uint8_t>(code));
    }
    EXPECT_EQ(game->Scores.NameBuffer, "ms");
    // Two of the 16 places are taken, so 14 of these 20 characters fit and "efghij" is dropped.
    Type("0123456789abcdefghij");
    EXPECT_EQ(game->Scores.NameBuffer, "ms0123456789abcd");
    // Removing one character from a full name makes room for exactly one more.
    game->FormKeyPress(CharBackspace);
    game->FormKeyPress('Z');
    EXPECT_EQ(game->Scores.NameBuffer, "ms0123456789abcZ");
    EXPECT_EQ(game->GameState, gsNameEntry);
}

TEST_F(ScoresGameTest, EnterInsertsSavesAndReturnsToTheTitle) {
    PutScoreFile(
        "[Scores]\r\nScore0=900\r\nName0=holly\r\nScore1=300\r\nextra=dropped\r\n[Other]\r\n");
    Start();
    // The score equals the 300 already at place 1, so the new entry goes below it, to place 2.
    EndGameOnNameEntry(300, 7);
    Type("Ivy");
    game->FormKeyPress(CharEnter);

    EXPECT_EQ(game->GameState, gsTitleStart);
    EXPECT_EQ(game->Scores.NameBuffer, "");
    // The rank still points at the new entry after the save, though the name buffer has been
    // emptied.
    EXPECT_EQ(game->Scores.HiScoreRank, 2);
    EXPECT_EQ(game->Scores.HiScoreTable[2], (HiScoreEntry{"Ivy", "300", "7"}));
    EXPECT_EQ(game->Scores.HiScoreTable[1], (HiScoreEntry{"nobody", "300", "0"}));
    // The file is written anew from the table, so the unknown key and the [Other] section do not
    // survive a save.
    EXPECT_EQ(ScoreFileText(), TableText(game->Scores.HiScoreTable));
    EXPECT_TRUE(ScoreFileText().starts_with("[Scores]\r\nName0=holly\r\nScore0=900\r\n"));
    EXPECT_EQ(Reloaded(), game->Scores.HiScoreTable);
}

TEST_F(ScoresGameTest, NamesReadBackByTheFilesRules) {
    Start();
    // Reading a name back drops the spaces around it and a matching pair of quotes, but a single
    // quote at the start stays.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  ivy  ", "ivy"}, {"'holly'", "holly"}, {"'holly", "'holly"}, {"", ""}};
    int32_t score = 1000;
    for (const auto& [typed, readBack] : cases) {
        // Each score is one higher than the last, so every new entry lands in place 0, where the
        // check below looks.
        EndGameOnNameEntry(score++, 2);
        Type(typed);
        game->FormKeyPress(CharEnter);
        EXPECT_EQ(Reloaded()[0].EntryName, readBack) << typed;
    }
}

TEST_F(ScoresGameTest, EscapeStoresAndWritesNothing) {
    Start();
    EndGameOnNameEntry(50, 1);
    Type("holly");
    game->FormKeyPress(CharEscape);
    EXPECT_EQ(game->GameState, gsTitleStart);
    // Escape leaves the typed text in the buffer, unlike Enter, which clears it.
    EXPECT_EQ(game->Scores.NameBuffer, "holly");
    EXPECT_EQ(game->Scores.HiScoreTable, HiScores{});
    EXPECT_FALSE(std::filesystem::exists(ScoreFile()));
}

TEST_F(ScoresGameTest, AFailedSaveKeepsTheEntryAndGoesOn) {
    Start();
    // Made after Start, so the load meets no fault and only the save runs into the folder.
    std::filesystem::create_directory(ScoreFile());  // a folder where the file should be
    const std::vector<std::string> dataBefore = DataNames();
    EndGameOnNameEntry(50, 1);
    Type("holly");
    const std::string message = SaidBy([&] { game->FormKeyPress(CharEnter); });

    EXPECT_TRUE(Mentions(message, "not saved")) << message;
    EXPECT_TRUE(Mentions(message, "is not a regular file but a folder")) << message;
    EXPECT_EQ(platform.notices,
              std::vector<std::string>{"the high scores were not saved:\nits file is not one of "
                                       "ours\nit is kept for the next save"});
    EXPECT_EQ(game->GameState, gsTitleStart);
    EXPECT_EQ(game->Scores.HiScoreTable[0], (HiScoreEntry{"holly", "50", "1"}));
    EXPECT_EQ(game->Scores.HiScoreTable[1], HiScoreEntry{});
    EXPECT_TRUE(std::filesystem::is_directory(ScoreFile()));
    std::vector<std::string> dataAfter = dataBefore;
    // The lock file stays after a save, even a failed one. Appending it keeps the list in order
    // only while no other name in the folder sorts after it.
    dataAfter.push_back("011.t98.lock");
    EXPECT_EQ(DataNames(), dataAfter);  // no temporary file left behind

    // Now the whole folder is missing, so the save fails for another reason.
    std::filesystem::remove_all(workingDir / "data");
    EndGameOnNameEntry(40, 1);
    const std::string second = SaidBy([&] { game->FormKeyPress(CharEnter); });
    EXPECT_TRUE(Mentions(second, std::strerror(ENOENT))) << second;
    EXPECT_EQ(game->GameState, gsTitleStart);
    // Place 1 is below the 50 that was never written: entries kept in memory go on counting in the
    // ranking. No name was typed, so it is empty.
    EXPECT_EQ(game->Scores.HiScoreTable[1], (HiScoreEntry{"", "40", "1"}));
}

// Another game saved since this one started: its entries are kept, this
// game's is placed among them by the ranking, and the screen follows the file.
TEST_F(ScoresGameTest, ASaveMergesIntoTheTableOnDisk) {
    PutScoreFile("[Scores]\r\nName0=holly\r\nScore0=900\r\nLevel0=5\r\n");
    Start();
    HiScores other = game->Scores.HiScoreTable;
    // The file now holds ivy 2000, holly 900 and fir 500, while the running game still knows only
    // holly.
    InsertEntry(other, 0, {"ivy", "2000", "9"});
    InsertEntry(other, 2, {"fir", "500", "3"});
    PutScoreFile(TableText(other));

    EndGameOnNameEntry(700, 4);
    Type("elf");
    game->FormKeyPress(CharEnter);
    HiScores merged = other;
    // In this game's memory 700 ranked second, behind holly. Against the file it belongs between
    // 900 and 500, at place 2.
    InsertEntry(merged, 2, {"elf", "700", "4"});
    EXPECT_EQ(game->Scores.HiScoreTable, merged);
    EXPECT_EQ(ScoreFileText(), TableText(merged));

    // The others filled every place with more than this game scored.
    for (HiScoreEntry& entry : other) entry = {"star", "5000", "25"};
    PutScoreFile(TableText(other));
    // 800 still earns the name-entry screen, because the table in memory has lower scores. Only on
    // Enter is the full file seen; the entry then finds no place, and that is not an error.
    EndGameOnNameEntry(800, 4);
    EXPECT_EQ(SaidBy([&] { game->FormKeyPress(CharEnter); }), "");
    EXPECT_EQ(game->Scores.HiScoreTable, other);
    EXPECT_EQ(ScoreFileText(), TableText(other));
}

// A save that fails keeps its entry; the next save that can write merges
// the table on disk, which another game changed meanwhile, with every entry
// this game still holds, and writes them all.
TEST_F(ScoresGameTest, AnEntryKeptAfterAFailedSaveIsWrittenByTheNextSave) {
    namespace fs = std::filesystem;
    const fs::path lock = ScoreFile().string() + ".lock";
    struct Case {
        const char* what;
        std::function<void()> fault, mend;
        const char* said;
    };
    // Declared outside the cases because one case's fault takes the lock here and its mend lets it
    // go.
    std::optional<FileLock> holder;
    const Case cases[] = {
        {"the lock a folder", [&] { fs::create_directory(lock); }, [&] { fs::remove(lock); },
         "something blocks its lock file; the score is kept: move that away, and the next "
         "save writes it ("},
        {"the lock busy past its wait", [&] { holder.emplace(ScoreFile()); },
         [&] { holder.reset(); },
         "another Tinsel is saving; the score is kept and saved with the next one (cannot take "
         "the lock"},
    };
    for (const Case& c : cases) {
        // An earlier save leaves a lock file behind, and a folder cannot be created where a file
        // stands.
        fs::remove_all(lock);
        PutScoreFile("[Scores]\r\nName0=holly\r\nScore0=900\r\nLevel0=5\r\n");
        Start();
        c.fault();
        EndGameOnNameEntry(500, 3);
        Type("ivy");
        const std::string failed = SaidBy([&] { game->FormKeyPress(CharEnter); });
        EXPECT_TRUE(Mentions(failed, std::string("not saved: ") + c.said)) << failed;
        EXPECT_EQ(game->Scores.HiScoreTable[1], (HiScoreEntry{"ivy", "500", "3"})) << c.what;

        // Another game, which could write, saved meanwhile.
        c.mend();
        // The failed save never reached the disk, so this table has holly but not ivy. With fir
        // added it is holly 900, fir 700.
        HiScores other = Reloaded();
        InsertEntry(other, 1, {"fir", "700", "4"});
        PutScoreFile(TableText(other));

        EndGameOnNameEntry(300, 2);
        Type("elf");
        EXPECT_EQ(SaidBy([&] { game->FormKeyPress(CharEnter); }), "") << c.what;
        HiScores all = other;
        // The one save must write both the entry held back and the new one: ivy 500 goes below fir
        // to place 2 and elf 300 to place 3.
        InsertEntry(all, 2, {"ivy", "500", "3"});
        InsertEntry(all, 3, {"elf", "300", "2"});
        EXPECT_EQ(Reloaded(), all) << c.what;
        EXPECT_EQ(game->Scores.HiScoreTable, all) << c.what;

        // Once written, an entry is not written again.
        EndGameOnNameEntry(100, 1);
        game->FormKeyPress(CharEnter);
        // Had ivy or elf still been waiting to be written, this save would have added them a
        // second time and moved the new entry down from place 4.
        InsertEntry(all, 4, {"", "100", "1"});
        EXPECT_EQ(Reloaded(), all) << c.what;
    }
}

// Each cause of a failed save in the game's words, what the player may do,
// and the system's reason after it.
TEST(SaveProblemTest, EachCauseHasItsWords) {
    const auto system = [](int code, const char* what) {
        return std::system_error(code, std::generic_category(), what);
    };
    // `busy` tells a lock held by another game from one that cannot be taken because of what
    // stands in its place.
    const auto lock = [](int code, bool busy) {
        return LockFailure(std::error_code(code, std::generic_category()), "lock", busy);
    };
    struct Case {
        const char* what;
        std::function<void()> raise;
        const char* words;
    };
    const Case cases[] = {
        {"the lock's wait ran out", [&] { throw lock(EWOULDBLOCK, true); },
         "another Tinsel is saving"},
        {"a folder at the lock", [&] { throw lock(EISDIR, false); },
         "something blocks its lock file"},
        {"a link at the lock", [&] { throw lock(ELOOP, false); }, "something blocks its lock file"},
        {"no folder for the lock", [&] { throw lock(ENOENT, false); }, "its folder is gone"},
        {"not ours", [&] { throw FileRefused("011.t98", "is a FIFO"); },
         "its file is not one of ours"},
        {"a full disk", [&] { throw system(ENOSPC, "cannot write"); }, "the disk is full"},
        {"a quota", [&] { throw system(EDQUOT, "cannot write"); }, "the disk is full"},
        {"read-only", [&] { throw system(EACCES, "cannot write"); },
         "its folder may not be written"},
        {"a read-only disk", [&] { throw system(EROFS, "cannot create"); },
         "its folder may not be written"},
        {"a folder gone", [&] { throw system(ENOTDIR, "cannot open"); }, "its folder is gone"},
        {"anything else", [&] { throw system(EIO, "cannot flush"); }, "the disk did not take it"},
        {"not the system's", [&] { throw std::runtime_error("storage"); },
         "the disk did not take it"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
        } catch (const std::exception& error) {
            // The error arrives as a plain std::exception, so its kind has to be found from the
            // object itself. One that carries no system code gets the same general words as an I/O
            // error.
            EXPECT_STREQ(SaveProblemWords(SaveProblemOf(error)), c.words) << c.what;
        }
    }
}

// A file that is not a table of ours is said at start-up and left as it is by
// the save, which keeps the new table in memory and says it was not saved.
TEST_F(ScoresGameTest, WhatIsNotATableOfOursIsNeverReplaced) {
    namespace fs = std::filesystem;
    // Stands beside the data folder, not in it, so a save that followed the link would change a
    // file elsewhere.
    const fs::path outside = workingDir / "passwd";
    std::ofstream(outside) << "root:x:0:0:root:/root:/bin/bash\n";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    };
    std::vector<Case> cases = {
        {"other text", [&] { PutScoreFile("root:x:0:0\n"); }, "holds no [Scores] section"},
        {"too large", [&] { PutScoreFile("[Scores]\r\n" + std::string(MaxScoreFileBytes, ';')); },
         "is larger than 1 MiB"},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(ScoreFile().c_str(), 0644), 0); },
         "is not a regular file but a FIFO"},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", ScoreFile()); },
         "is not a regular file but a device"},
        {"a link out of the folder", [&] { fs::create_symlink(outside, ScoreFile()); },
         "holds no [Scores] section"},
    };
    if (geteuid() != 0) {  // permissions do not bind root
        cases.push_back({"unreadable",
                         [&] {
                             // The contents are a good table, so the missing read permission is
                             // the only thing that can stop the load.
                             PutScoreFile(TableText(HiScores{}));
                             fs::permissions(ScoreFile(), fs::perms::owner_write);
                         },
                         "cannot be read (Permission denied)"});
    }
    for (const Case& c : cases) {
        // Removes the link itself and not its target, so `outside` is still there for the check at
        // the end.
        fs::remove(ScoreFile());
        c.make();
        // This follows links, so the link to `outside` counts as regular and its text is compared
        // too.
        const bool regular = fs::is_regular_file(ScoreFile());  // a FIFO would wait for a writer
        const std::string before = regular ? ScoreFileText() : "";
        const std::string atStart = SaidBy([&] { Start(); });
        EXPECT_TRUE(Mentions(atStart, c.said)) << c.what << ": " << atStart;
        EXPECT_TRUE(Mentions(atStart, "kept as it is")) << c.what << ": " << atStart;

        EndGameOnNameEntry(300, 2);
        Type("holly");
        const std::string atSave = SaidBy([&] { game->FormKeyPress(CharEnter); });
        EXPECT_TRUE(atSave.starts_with("tinsel: the high scores were not saved: ")) << c.what;
        // The save gives the same reason as the load did, so both messages are held against one
        // text.
        EXPECT_TRUE(Mentions(atSave, std::string(c.said) + "; it is left as it is")) << atSave;
        // The refusal concerns only the file; the entry is in the table in memory and the game
        // goes back to the title.
        EXPECT_EQ(game->Scores.HiScoreTable[0], (HiScoreEntry{"holly", "300", "2"})) << c.what;
        EXPECT_EQ(game->GameState, gsTitleStart) << c.what;
        if (regular) {
            EXPECT_EQ(ScoreFileText(), before) << c.what;
        }
        for (const std::string& name : DataNames())
            EXPECT_FALSE(name.starts_with("011.t98.tmp")) << name;
    }
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "root:x:0:0:root:/root:/bin/bash\n");
}

}  // namespace
}  // namespace tinsel
