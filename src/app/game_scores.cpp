// The game's high-score operations: loading, ranking, typing a name, saving.
#include <exception>
#include <string>
#include <system_error>

#include "app/game.h"
#include "platform/files/data_files.h"
#include "platform/base/diagnostics.h"
#include "platform/files/replace_file.h"
#include "platform/input/virtual_keys.h"
#include "scores/score_store.h"

namespace tinsel {

namespace {

constexpr int32_t GameOverSong = 2, NameEntrySong = 3;

// Why, in a few words that fit the screen: the system's reason, without the path.
std::string ShortReason(const std::exception& error) {
    constexpr size_t Longest = 34;
    if (dynamic_cast<const FileRefused*>(&error) != nullptr)
        return "its file is not a table of ours";
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    std::string reason = system != nullptr ? system->code().message() : error.what();
    if (reason.size() > Longest) reason.replace(Longest - 3, std::string::npos, "...");
    return reason;
}

}  // namespace

// A broken file is said once; the table takes its defaults for what it lacks.
void Game::LoadScores() {
    const std::filesystem::path file = DataFile(ScoreFile);
    const StoredTable stored = ReadStoredTable(file);
    if (!stored.problem.empty()) {
        const char* kept =
            stored.ours ? "" : ": the table starts from its defaults and the file is kept as it is";
        Warn(file.string(), " ", stored.problem, kept);
        // Said on the screen too: a player who started from a menu or a web
        // page sees no messages.
        const char* notice =
            stored.ours ? "the high-score file had faults:\nwhat could be read is kept"
                        : "the high scores could not be read:\ntheir file is left as it is";
        platform_.ShowNotice(notice, NoticeLength::Long);
    }
    Scores.HiScoreTable = stored.table;
}

void Game::CheckScore() {
    Scores.HiScoreRank = RankFor(Scores.HiScoreTable, Field.Score);
    if (Scores.HiScoreRank < NoPlace) {
        GameState = gsNameEntry;
        PlayMidi(NameEntrySong);
    } else {
        GameState = gsGameOverScreen;
        PlayMidi(GameOverSong);
    }
}

void Game::TypeNameCharacter(uint8_t key) {
    if (IsNameCharacter(key) && Scores.NameBuffer.size() < MaxNameLength)
        Scores.NameBuffer += static_cast<char>(key);
    if (key == CharEnter) {
        SaveScores({Scores.NameBuffer, std::to_string(Field.Score), std::to_string(Field.Level)});
        Scores.NameBuffer.clear();
        GameState = gsTitleStart;
    }
    if (key == CharBackspace && !Scores.NameBuffer.empty()) Scores.NameBuffer.pop_back();
}

// A failed save keeps the new entry in memory and lets the game go on to the
// title, so that a second Enter cannot insert it twice; the old file stays.
void Game::SaveScores(const HiScoreEntry& entry) {
    try {
        SaveEntry(DataFile(ScoreFile), Scores.HiScoreTable, entry, Field.Score);
    } catch (const std::exception& error) {
        Warn("the high scores were not saved: ", error.what());
        platform_.ShowNotice("the high scores were not saved:\n" + ShortReason(error),
                             NoticeLength::Long);
    }
}

}  // namespace tinsel
