// Saves the high-score table with the game's own code, so that a test can
// kill a save at any moment, or run many at once, and look at what is left.
//
//   tinsel-save-loop save FILE            saves two tables in turn until killed
//   tinsel-save-loop check FILE           exits 0 when FILE is one of the two, whole
//   tinsel-save-loop add FILE SCORE...    one game after another, each saving an
//                                         entry "elf SCORE" as a finished game does
//   tinsel-save-loop best FILE COUNT      exits 0 when FILE holds, in order, the
//                                         entries of the best of scores 1..COUNT
//   tinsel-save-loop replay-save FILE     a table of one entry in FILE, then saves
//                                         two replays of it in turn until killed
//   tinsel-save-loop replay-check FILE    exits 0 when the entry's replay is one of
//                                         the two, whole
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "app/game_replay.h"
#include "platform/files/replace_file.h"
#include "replay/replay.h"
#include "replay/replay_store.h"
#include "scores/hiscore_format.h"
#include "scores/score_store.h"

namespace {

using namespace tinsel;

// Two tables whose files differ in length and in every entry.
std::string TableFile(int which) {
    HiScores table;
    for (int i = 0; i < HiScoreEntries; ++i) {
        const int score = (which == 0 ? 1000 : 777777) * (HiScoreEntries - i);
        table[i] = {(which == 0 ? "holly " : "mistletoe ") + std::to_string(i),
                    std::to_string(score), std::to_string(i % 25 + 1)};
    }
    return TableText(table);
}

int SaveForever(const char* file) {
    const std::string tables[] = {TableFile(0), TableFile(1)};
    ReplaceFile(file, tables[0]);
    std::puts("saved");  // the first whole file is in place
    std::fflush(stdout);
    for (unsigned turn = 1;; ++turn) ReplaceFile(file, tables[turn % 2]);
}

int Check(const char* file) {
    std::ifstream in(file, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(in), {}};
    if (in && (contents == TableFile(0) || contents == TableFile(1))) return 0;
    std::fprintf(stderr, "%s is neither table: %zu bytes\n", file, contents.size());
    return 1;
}

// The table as start-up left it, then the saves of later games.
int Add(const char* file, std::span<char*> scores) {
    ScoreState kept;
    kept.HiScoreTable = kept.FileTable = ReadStoredTable(file).table;
    for (const char* score : scores) {
        SaveEntry(file, kept, {{std::string("elf ") + score, score, "1"}, std::stoi(score)});
    }
    return 0;
}

int Best(const char* file, int count) {
    HiScores expected;
    for (int i = 0; i < HiScoreEntries && count - i > 0; ++i) {
        const std::string score = std::to_string(count - i);
        expected[i] = {"elf " + score, score, "1"};
    }
    const StoredTable stored = ReadStoredTable(file);
    if (stored.found && stored.table == expected) return 0;
    for (int i = 0; i < HiScoreEntries; ++i) {
        if (stored.table[i] != expected[i]) {
            std::fprintf(stderr, "%s: place %d holds '%s' %s, not '%s' %s\n", file, i,
                         stored.table[i].EntryName.c_str(), stored.table[i].EntryScore.c_str(),
                         expected[i].EntryName.c_str(), expected[i].EntryScore.c_str());
        }
    }
    return 1;
}

const HiScoreEntry ReplayedEntry{"elf", "2500", "3"};

// Two replays whose files differ in length and in every event.
std::string ReplayFile(int which) {
    Replay replay;
    replay.version = std::string(ReplayVersion());
    replay.ticks = 100000;
    replay.score = 2500;
    replay.level = 3;
    const uint32_t count = which == 0 ? 200 : 20000;
    for (uint32_t k = 0; k < count; ++k) {
        replay.events.push_back(
            {k + 2, static_cast<uint16_t>(which == 0 ? 37 : 39), ReplayEventKind::Down});
    }
    return ReplayText(replay);
}

int SaveReplays(const char* file) {
    HiScores table;
    table[0] = ReplayedEntry;
    ReplaceFile(file, TableText(table));
    const std::string replays[] = {ReplayFile(0), ReplayFile(1)};
    SaveReplay(file, ReplayedEntry, replays[0]);
    std::puts("saved");
    std::fflush(stdout);
    for (unsigned turn = 1;; ++turn) SaveReplay(file, ReplayedEntry, replays[turn % 2]);
}

int CheckReplay(const char* file) {
    const auto replay = ReplayFolder(file) / ReplayFileName(ReplayedEntry);
    std::ifstream in(replay, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(in), {}};
    if (in && (contents == ReplayFile(0) || contents == ReplayFile(1))) return 0;
    std::fprintf(stderr, "%s is neither replay: %zu bytes\n", replay.string().c_str(),
                 contents.size());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc >= 3 ? argv[1] : "";
    try {
        if (mode == "save" && argc == 3) return SaveForever(argv[2]);
        if (mode == "check" && argc == 3) return Check(argv[2]);
        if (mode == "add") return Add(argv[2], std::span(argv + 3, argv + argc));
        if (mode == "best" && argc == 4) return Best(argv[2], std::stoi(argv[3]));
        if (mode == "replay-save" && argc == 3) return SaveReplays(argv[2]);
        if (mode == "replay-check" && argc == 3) return CheckReplay(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-save-loop: %s\n", error.what());
        return 1;
    }
    std::fputs(
        "usage: tinsel-save-loop save|check|replay-save|replay-check FILE, add FILE SCORE...,"
        " best FILE COUNT\n",
        stderr);
    return 2;
}
