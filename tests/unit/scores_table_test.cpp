// Ranking a finished game, inserting its entry and the file's layout.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "scores/hiscore_format.h"
#include "scores/hiscore_table.h"

namespace tinsel {
namespace {

// A table whose first entries hold these stored scores, the rest "0".
HiScores WithScores(std::initializer_list<std::string_view> scores) {
    HiScores table;
    // Nothing here checks i against the table's size, so a list must not hold more than
    // HiScoreEntries scores.
    int i = 0;
    for (std::string_view score : scores) table[i++].EntryScore = score;
    return table;
}

// Entries named by their old index, to follow them as they move.
HiScores Numbered() {
    HiScores table;
    // Score and level are the same in each entry, so the name alone tells which one moved where.
    for (int i = 0; i < HiScoreEntries; ++i) table[i] = {"e" + std::to_string(i), "0", "0"};
    return table;
}

TEST(HiScoreTableTest, StoredScoresAre32BitDecimalsOrCountZero) {
    // The whole text must be a number: "12abc" and "12 " give 0, not 12. A number outside 32 bits
    // also gives 0 rather than the nearest limit. The lowest value is written as -2147483647 - 1
    // because 2147483648 does not fit an int before the minus is applied.
    const std::pair<std::string_view, int32_t> cases[] = {
        {"0", 0},
        {"250", 250},
        {"007", 7},
        {"-5", -5},
        {"+5", 5},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"", 0},
        {"abc", 0},
        {"12abc", 0},
        {"12 ", 0},
        {" 12", 0},
        {"1.5", 0},
        {"+", 0},
        {"-", 0},
        {"+-5", 0},
        {"--5", 0},
        {"0x10", 0},
        {"1e3", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(StoredScoreValue(text), value) << text;
}

TEST(HiScoreTableTest, RankIsTheFirstPlaceWithALowerStoredScore) {
    struct Case {
        std::string_view name;
        HiScores table;
        int32_t score, rank;
    };
    HiScores full = WithScores({});
    // This gives 2500, 2400 and so on down to 100 at index 24, so 101 just takes the last place
    // and 100, being equal there, gets none.
    for (int i = 0; i < HiScoreEntries; ++i) full[i].EntryScore = std::to_string(2500 - 100 * i);
    // The search runs from the top and stops at the first lower score, even in a table that is not
    // sorted: with 100, 5, 200 a score of 50 gets place 1, although 200 stands below it. An equal
    // score is passed over, so 300 against 500, 300, 100 lands at 2.
    const Case cases[] = {
        {"defaults, score 1", WithScores({}), 1, 0},
        {"defaults, score 0", WithScores({}), 0, NoPlace},
        {"equal score goes below", WithScores({"500", "300", "100"}), 300, 2},
        {"above all", full, 2501, 0},
        {"below all", full, 100, NoPlace},
        {"just above the last", full, 101, 24},
        {"out of order", WithScores({"100", "5", "200"}), 50, 1},
        {"leading zeros", WithScores({"007", "007"}), 7, 2},
        {"leading zeros beaten", WithScores({"007"}), 8, 0},
        {"invalid counts as zero", WithScores({"lots", "1000"}), 1, 0},
        {"negative stored", WithScores({"-10"}), -5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RankFor(c.table, c.score), c.rank) << c.name;
}

TEST(HiScoreTableTest, InsertMovesTheRestDownAndDropsTheLast) {
    const HiScoreEntry entry{"new", "99", "3"};

    HiScores first = Numbered();
    InsertEntry(first, 0, entry);
    EXPECT_EQ(first[0], entry);
    // With the new entry on top, e0 to e23 stand one place lower and e24 has dropped out.
    for (int i = 1; i < HiScoreEntries; ++i)
        EXPECT_EQ(first[i].EntryName, "e" + std::to_string(i - 1));

    HiScores last = Numbered();
    // An insert at the last place overwrites e24 and moves nothing.
    InsertEntry(last, 24, entry);
    EXPECT_EQ(last[24], entry);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(last[i].EntryName, "e" + std::to_string(i));

    HiScores middle = Numbered();
    // The places on both sides of the gap are checked: e9 stays, e10 goes to 11, and e23 ends up
    // last.
    InsertEntry(middle, 10, entry);
    EXPECT_EQ(middle[9].EntryName, "e9");
    EXPECT_EQ(middle[10], entry);
    EXPECT_EQ(middle[11].EntryName, "e10");
    EXPECT_EQ(middle[24].EntryName, "e23");

    HiScores untouched = Numbered();
    // NoPlace is what RankFor returns for a score that does not rank, so passing it on must fail
    // instead of writing somewhere.
    EXPECT_THROW(InsertEntry(untouched, NoPlace, entry), std::out_of_range);
    EXPECT_THROW(InsertEntry(untouched, -1, entry), std::out_of_range);
    // The place has to be checked before anything is shifted; a late check would throw too, but
    // leave a changed table behind.
    EXPECT_EQ(untouched, Numbered());
}

TEST(HiScoreTableTest, NameCharactersAreExactlyTheAcceptedSet) {
    std::string accepted;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        if (IsNameCharacter(static_cast<uint8_t>(code))) accepted += static_cast<char>(code);
    }
    // The characters were gathered in code order, so the expected text must be in that order too.
    // One comparison catches a missing character as well as an extra one.
    EXPECT_EQ(accepted,
              " !'()*,-./0123456789:;ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

// One header line and three lines for each of 25 entries make the 76.
TEST(HiScoreFormatTest, WritesExactly76CrLfLines) {
    HiScores table;
    table[0] = {"holly", "1250", "4"};
    table[24] = {"", "7", "1"};
    const std::string text = TableText(table);

    std::string expected = "[Scores]\r\nName0=holly\r\nScore0=1250\r\nLevel0=4\r\n";
    for (int i = 1; i < 24; ++i) {
        const std::string n = std::to_string(i);
        expected += "Name" + n + "=nobody\r\nScore" + n + "=0\r\nLevel" + n + "=0\r\n";
    }
    expected += "Name24=\r\nScore24=7\r\nLevel24=1\r\n";
    EXPECT_EQ(text, expected);
}

TEST(HiScoreFormatTest, ReadsTheScoresSection) {
    // The text mixes what a hand edit may bring: another section with the same key first, other
    // case, blanks around "=", quotes that protect blanks, and a key the table does not use.
    const std::string_view text =
        "; kept by hand\r\n[other]\r\nName0=wrong\r\n[scores]\r\nname0 = holly \r\n"
        "SCORE0=007\r\nLevel0=\r\nName1=\"  ivy  \"\r\nScore1=lots\r\nextra=1\r\n";
    const HiScores table = TableFromProfile(
        ParseProfile({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
    // "007" keeps its zeros, and a key that is present but empty gives an empty text, not the
    // default.
    EXPECT_EQ(table[0], (HiScoreEntry{"holly", "007", ""}));
    // "lots" is kept as text; it counts as 0 only when scores are compared. Level1 has no line, so
    // its default "0" stays.
    EXPECT_EQ(table[1], (HiScoreEntry{"  ivy  ", "lots", "0"}));
    for (int i = 2; i < HiScoreEntries; ++i) EXPECT_EQ(table[i], HiScoreEntry{}) << i;
}

TEST(HiScoreFormatTest, WrittenTableReadsBackTheSame) {
    HiScores table = Numbered();
    // An inner apostrophe, an empty name and a level that is no number must pass through writing
    // and reading unchanged.
    table[3] = {"it's me", "-12", "25"};
    table[4] = {"", "2147483647", "x"};
    const std::string text = TableText(table);
    EXPECT_EQ(TableFromProfile(
                  ParseProfile({reinterpret_cast<const uint8_t*>(text.data()), text.size()})),
              table);
}

}  // namespace
}  // namespace tinsel
