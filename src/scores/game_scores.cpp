// The game's high-score operations: loading, ranking, typing a name, saving.
#include <exception>
#include <system_error>

#include "app/game.h"
#include "platform/diagnostics.h"
#include "scores/hiscore_format.h"
#include "scores/score_file.h"

namespace tinsel {

namespace {

constexpr uint8_t CharBackspace = 8, CharEnter = 13;
constexpr int32_t GameOverSong = 2, NameEntrySong = 3;

// Why, in a few words that fit the screen: the system's reason, without the path.
std::string ShortReason(const std::exception& error) {
    constexpr size_t Longest = 34;
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    std::string reason = system != nullptr ? system->code().message() : error.what();
    if (reason.size() > Longest) reason = reason.substr(0, Longest - 3) + "...";
    return reason;
}

}  // namespace

// A broken file is said once; the table takes its defaults for what it lacks.
void Game::LoadScores() {
    const std::filesystem::path file = DataFile(ScoreFileName);
    std::string problem;
    const Profile profile = ReadProfile(file, &problem);
    std::error_code unknown;
    if (problem.empty() && std::filesystem::exists(file, unknown) && !profile.HasSection("Scores")) {
        problem = "holds no [Scores] section: the table starts from its defaults";
    }
    if (!problem.empty()) Warn(file.native(), " ", problem);
    HiScoreTable = TableFromProfile(profile);
}

void Game::CheckScore() {
    HiScoreRank = RankFor(HiScoreTable, Score);
    if (HiScoreRank < NoPlace) {
        GameState = gsNameEntry;
        PlayMidi(NameEntrySong);
    } else {
        GameState = gsGameOverScreen;
        PlayMidi(GameOverSong);
    }
}

void Game::TypeNameCharacter(uint8_t key) {
    if (IsNameCharacter(key) && NameBuffer.size() < MaxNameLength) NameBuffer += static_cast<char>(key);
    if (key == CharEnter) {
        InsertEntry(HiScoreTable, HiScoreRank,
                    {NameBuffer, std::to_string(Score), std::to_string(Level)});
        NameBuffer.clear();
        SaveScores();
        GameState = gsTitleStart;
    }
    if (key == CharBackspace && !NameBuffer.empty()) NameBuffer.pop_back();
}

// A failed save keeps the new entry in memory and lets the game go on to the
// title, so that a second Enter cannot insert it twice; the old file stays.
void Game::SaveScores() {
    try {
        ReplaceFile(DataFile(ScoreFileName), TableText(HiScoreTable));
    } catch (const std::exception& error) {
        Warn("the high scores were not saved: ", error.what());
        platform_.ShowNotice("the high scores were not saved:\n" + ShortReason(error),
                             NoticeLength::Long);
    }
}

}  // namespace tinsel
