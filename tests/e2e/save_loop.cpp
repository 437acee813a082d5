// Saves the high-score table over and over with the game's own save, so that a
// test can kill it at any moment and look at what is left.
//
//   tinsel-save-loop save FILE   saves two tables in turn until killed
//   tinsel-save-loop check FILE  exits 0 when FILE is one of the two, whole
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "scores/hiscore_format.h"
#include "scores/score_file.h"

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

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 3 ? argv[1] : "";
    try {
        if (mode == "save") return SaveForever(argv[2]);
        if (mode == "check") return Check(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-save-loop: %s\n", error.what());
        return 1;
    }
    std::fputs("usage: tinsel-save-loop save|check FILE\n", stderr);
    return 2;
}
