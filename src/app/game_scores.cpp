// The game's high-score operations: loading, ranking, typing a name, saving.
#include <exception>
#include <string>

#include "app/game.h"
#include "app/game_replay.h"
#include "platform/files/data_files.h"
#include "platform/base/diagnostics.h"
#include "platform/files/save_problem.h"
#include "platform/input/virtual_keys.h"
#include "scores/score_store.h"

namespace tinsel {

namespace {

// What the player may do about a failed save; the score stays in memory.
const char* AdviceOn(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::LockInTheWay:
            return "the score is kept: move that away, and the next save writes it";
        case SaveProblem::NotOurs:
            return "the score is kept: move the file away, and the next save writes it";
        case SaveProblem::NotAllowed:
            return "the score is kept: let Tinsel write there, and the next save writes it";
        case SaveProblem::FolderGone:
            return "the score is kept: make the folder again, and the next save writes it";
        default: return "the score is kept and saved with the next one";
    }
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
    Scores.HiScoreTable = Scores.FileTable = stored.table;
    Scores.UnsavedEntries.clear();
}

void Game::CheckScore() {
    Scores.HiScoreRank = RankFor(Scores.HiScoreTable, Field.Score);
    if (Scores.HiScoreRank < NoPlace) {
        GameState = gsNameEntry;
        PlayMidi(Audio, platform_.music(), dataFolder_, Song::NameEntry);
    } else {
        GameState = gsGameOverScreen;
        PlayMidi(Audio, platform_.music(), dataFolder_, Song::GameOver);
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
        SaveEntry(DataFile(ScoreFile), Scores, {entry, Field.Score});
    } catch (const std::exception& error) {
        const SaveProblem problem = SaveProblemOf(error);
        Warn("the high scores were not saved: ", SaveProblemWords(problem), "; ", AdviceOn(problem),
             " (", error.what(), ")");
        platform_.ShowNotice(std::string("the high scores were not saved:\n") +
                                 SaveProblemWords(problem) + "\nit is kept for the next save",
                             NoticeLength::Long);
        return;
    }
    KeepReplay(*this, entry);
}

}  // namespace tinsel
