// The high scores as the game uses them: loaded at start-up, a finished game
// ranked, a name typed and the table saved.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "game_fixture.h"
#include "platform/diagnostics.h"
#include "scores/hiscore_format.h"

namespace tinsel {
namespace {

constexpr uint8_t Enter = 13, Backspace = 8, Escape = 27;

bool Mentions(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

class ScoresGameTest : public GameTest {
protected:
    std::filesystem::path ScoreFile() const { return workingDir / "data" / "011.t98"; }
    void PutScoreFile(const std::string& text) const {
        std::ofstream(ScoreFile(), std::ios::binary) << text;
    }
    std::string ScoreFileText() const {
        std::ifstream in(ScoreFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Type(std::string_view text) {
        for (char c : text) game->FormKeyPress(static_cast<uint8_t>(c));
    }
    // A game just ended with `score` at `level`, ranked and on the name-entry screen.
    void EndGameOnNameEntry(int32_t score, int32_t level) {
        game->Score = score;
        game->Level = level;
        game->CheckScore();
        ASSERT_EQ(game->GameState, gsNameEntry);
        TakeSongs();
    }
    std::vector<std::string> DataNames() const {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(workingDir / "data")) {
            names.push_back(item.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The table a new run would load.
    HiScores Reloaded() {
        Game next(platform, EmbeddedImageLibrary(), true, workingDir);
        next.LoadScores();
        return next.HiScoreTable;
    }
};

TEST_F(ScoresGameTest, ABrokenFileIsSaidAndGivesTheDefaults) {
    struct Case {
        const char* what;
        std::string text;
        const char* said;
    } cases[] = {
        {"empty", "", "holds no [Scores] section"},
        {"noise", std::string("\x01\xFE\0[Sco\xFFres\n==\x7F", 14), "holds no [Scores] section"},
        {"one long line", std::string(MaxProfileBytes + 10, 'x'), "larger than 1 MiB"},
        {"a good file", "[scores]\r\nscore0=5\r\n", nullptr},
    };
    for (const Case& c : cases) {
        PutScoreFile(c.text);
        const std::string said = SaidBy([&] { Start(); });
        if (c.said) {
            EXPECT_TRUE(Mentions(said, c.said)) << c.what << ": " << said;
        } else {
            EXPECT_EQ(said, "") << c.what;
        }
        EXPECT_EQ(game->HiScoreTable[1], HiScoreEntry{}) << c.what;
    }
    std::filesystem::remove(ScoreFile());
    std::filesystem::create_directory(ScoreFile());
    EXPECT_TRUE(Mentions(SaidBy([&] { Start(); }), "is not a regular file"));
}

TEST_F(ScoresGameTest, StartUpLoadsTheFileOrTheDefaults) {
    Start();
    EXPECT_EQ(game->HiScoreTable, HiScores{});
    PutScoreFile("[Scores]\r\nName0=holly\r\nScore0=900\r\nLevel0=5\r\nScore1=\r\n");
    Start();
    EXPECT_EQ(game->HiScoreTable[0], (HiScoreEntry{"holly", "900", "5"}));
    EXPECT_EQ(game->HiScoreTable[1], (HiScoreEntry{"nobody", "", "0"}));
    EXPECT_EQ(game->HiScoreTable[2], HiScoreEntry{});
}

TEST_F(ScoresGameTest, ScoreCheckChoosesTheScreenAndItsSong) {
    Start();
    game->HiScoreTable[0].EntryScore = "500";
    for (int i = 1; i < HiScoreEntries; ++i) game->HiScoreTable[i].EntryScore = "100";
    struct Case {
        int32_t score, rank, state;
        std::string_view song;
    };
    for (const Case c : {Case{501, 0, gsNameEntry, "009.t98"}, Case{500, 1, gsNameEntry, "009.t98"},
                         Case{101, 1, gsNameEntry, "009.t98"},
                         Case{100, NoPlace, gsGameOverScreen, "008.t98"},
                         Case{0, NoPlace, gsGameOverScreen, "008.t98"}}) {
        TakeSongs();
        game->Score = c.score;
        game->GameState = gsScoreCheck;
        game->CheckScore();
        EXPECT_EQ(game->HiScoreRank, c.rank) << c.score;
        EXPECT_EQ(game->GameState, c.state) << c.score;
        EXPECT_EQ(TakeSongs(), std::vector<std::string>{std::string(c.song)}) << c.score;
    }
}

TEST_F(ScoresGameTest, TypingTakesOnlyNameCharactersUpTo16) {
    Start();
    EndGameOnNameEntry(10, 1);
    game->FormKeyPress(Backspace);  // nothing to remove
    EXPECT_EQ(game->NameBuffer, "");
    Type("ms");  // typed, not the audio switches
    EXPECT_EQ(game->SoundOn, 1);
    EXPECT_EQ(game->MusicOn, 1);
    for (int code : {0, 9, 31, 34, 35, 38, 43, 60, 64, 91, 96, 123, 126, 127, 128, 200, 255}) {
        game->FormKeyPress(static_cast<uint8_t>(code));
    }
    EXPECT_EQ(game->NameBuffer, "ms");
    Type("0123456789abcdefghij");
    EXPECT_EQ(game->NameBuffer, "ms0123456789abcd");
    game->FormKeyPress(Backspace);
    game->FormKeyPress('Z');
    EXPECT_EQ(game->NameBuffer, "ms0123456789abcZ");
    EXPECT_EQ(game->GameState, gsNameEntry);
}

TEST_F(ScoresGameTest, EnterInsertsSavesAndReturnsToTheTitle) {
    PutScoreFile("[Scores]\r\nScore0=900\r\nName0=holly\r\nScore1=300\r\nextra=dropped\r\n[Other]\r\n");
    Start();
    EndGameOnNameEntry(300, 7);
    Type("Ivy");
    game->FormKeyPress(Enter);

    EXPECT_EQ(game->GameState, gsTitleStart);
    EXPECT_EQ(game->NameBuffer, "");
    EXPECT_EQ(game->HiScoreRank, 2);
    EXPECT_EQ(game->HiScoreTable[2], (HiScoreEntry{"Ivy", "300", "7"}));
    EXPECT_EQ(game->HiScoreTable[1], (HiScoreEntry{"nobody", "300", "0"}));
    EXPECT_EQ(ScoreFileText(), TableText(game->HiScoreTable));
    EXPECT_TRUE(ScoreFileText().starts_with("[Scores]\r\nName0=holly\r\nScore0=900\r\n"));
    EXPECT_EQ(Reloaded(), game->HiScoreTable);
}

TEST_F(ScoresGameTest, NamesReadBackByTheFilesRules) {
    Start();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  ivy  ", "ivy"}, {"'holly'", "holly"}, {"'holly", "'holly"}, {"", ""}};
    int32_t score = 1000;
    for (const auto& [typed, readBack] : cases) {
        EndGameOnNameEntry(score++, 2);
        Type(typed);
        game->FormKeyPress(Enter);
        EXPECT_EQ(Reloaded()[0].EntryName, readBack) << typed;
    }
}

TEST_F(ScoresGameTest, EscapeStoresAndWritesNothing) {
    Start();
    EndGameOnNameEntry(50, 1);
    Type("holly");
    game->FormKeyPress(Escape);
    EXPECT_EQ(game->GameState, gsTitleStart);
    EXPECT_EQ(game->NameBuffer, "holly");
    EXPECT_EQ(game->HiScoreTable, HiScores{});
    EXPECT_FALSE(std::filesystem::exists(ScoreFile()));
}

TEST_F(ScoresGameTest, AFailedSaveKeepsTheEntryAndGoesOn) {
    Start();
    std::filesystem::create_directory(ScoreFile());  // a folder where the file should be
    const std::vector<std::string> dataBefore = DataNames();
    EndGameOnNameEntry(50, 1);
    Type("holly");
    const std::string message = SaidBy([&] { game->FormKeyPress(Enter); });

    EXPECT_TRUE(Mentions(message, "not saved")) << message;
    EXPECT_TRUE(Mentions(message, std::strerror(EISDIR))) << message;
    EXPECT_EQ(platform.notices, std::vector<std::string>{std::string(
                                    "the high scores were not saved:\n") + std::strerror(EISDIR)});
    EXPECT_EQ(game->GameState, gsTitleStart);
    EXPECT_EQ(game->HiScoreTable[0], (HiScoreEntry{"holly", "50", "1"}));
    EXPECT_EQ(game->HiScoreTable[1], HiScoreEntry{});
    EXPECT_TRUE(std::filesystem::is_directory(ScoreFile()));
    EXPECT_EQ(DataNames(), dataBefore);  // no temporary file left behind

    std::filesystem::remove_all(workingDir / "data");
    EndGameOnNameEntry(40, 1);
    const std::string second = SaidBy([&] { game->FormKeyPress(Enter); });
    EXPECT_TRUE(Mentions(second, std::strerror(ENOENT))) << second;
    EXPECT_EQ(game->GameState, gsTitleStart);
    EXPECT_EQ(game->HiScoreTable[1], (HiScoreEntry{"", "40", "1"}));
}

}  // namespace
}  // namespace tinsel
