// Reading INI text by the rules the scores file was always read by.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "scores/profile_reader.h"

namespace tinsel {
namespace {

using namespace std::string_literals;

// The text goes in as bytes with an explicit length, so a NUL inside it reaches the parser instead
// of ending the input.
Profile Parse(std::string_view text) {
    return ParseProfile({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// The fallback is a text that no case stores, which keeps an absent key apart from an empty value:
// "Name0=" gives "" while a missing Name0 gives "<default>".
std::string Lookup(std::string_view text, std::string_view section, std::string_view key) {
    return Parse(text).Value(section, key, "<default>");
}

TEST(ProfileReaderTest, FindsValuesByTheRules) {
    struct Case {
        std::string_view name;
        // An owned string, because two cases hold a NUL. Their s suffix keeps the full length,
        // where a plain literal turned into a string would stop at the NUL.
        std::string text;
        std::string section, key, expected;
    };
    // A lookup settles on the first matching section and the first matching key in it. In "first
    // section counts" Name1 stands only under the second [scores], so the default comes back:
    // sections of the same name are not merged.
    const Case cases[] = {
        {"plain", "[Scores]\nName0=holly\n", "Scores", "Name0", "holly"},
        {"empty text", "", "Scores", "Name0", "<default>"},
        {"missing section", "[Other]\nName0=holly\n", "Scores", "Name0", "<default>"},
        {"missing key", "[Scores]\nName1=holly\n", "Scores", "Name0", "<default>"},
        {"key before any section", "Name0=holly\n[Scores]\n", "Scores", "Name0", "<default>"},
        {"section in other case", "[sCORES]\nName0=holly\n", "Scores", "Name0", "holly"},
        {"key in other case", "[Scores]\nnAME0=holly\n", "Scores", "Name0", "holly"},
        {"blanks around everything", " [ Scores ] \n\t Name0 \t= \t holly ivy \t\n", "Scores",
         "Name0", "holly ivy"},
        {"empty value", "[Scores]\nName0=\n", "Scores", "Name0", ""},
        {"only blanks as value", "[Scores]\nName0=  \t \n", "Scores", "Name0", ""},
        {"double quotes", "[Scores]\nName0=\" holly \"\n", "Scores", "Name0", " holly "},
        {"single quotes", "[Scores]\nName0='holly'\n", "Scores", "Name0", "holly"},
        {"quotes after blanks", "[Scores]\nName0=  'holly'  \n", "Scores", "Name0", "holly"},
        {"empty quotes", "[Scores]\nName0=''\n", "Scores", "Name0", ""},
        {"unmatched quotes stay", "[Scores]\nName0='holly\"\n", "Scores", "Name0", "'holly\""},
        {"one quote stays", "[Scores]\nName0='\n", "Scores", "Name0", "'"},
        {"only one pair goes", "[Scores]\nName0=''holly''\n", "Scores", "Name0", "'holly'"},
        {"inner quotes stay", "[Scores]\nName0=it's\n", "Scores", "Name0", "it's"},
        {"second = is value", "[Scores]\nName0=a=b\n", "Scores", "Name0", "a=b"},
        {"first key counts", "[Scores]\nName0=first\nNAME0=second\n", "Scores", "Name0", "first"},
        {"first section counts", "[Scores]\nName0=first\n[scores]\nName0=second\nName1=x\n",
         "Scores", "Name1", "<default>"},
        {"other sections skipped", "[A]\nName0=a\n[Scores]\nName0=holly\n[B]\nName0=b\n", "Scores",
         "Name0", "holly"},
        {"comment", "[Scores]\n;Name0=old\nName0=holly\n", "Scores", "Name0", "holly"},
        {"comment after blanks", "[Scores]\n  ; Name0=old\n", "Scores", "Name0", "<default>"},
        {"line without =", "[Scores]\nName0\nName0=holly\n", "Scores", "Name0", "holly"},
        {"header without ]", "[Scores\nName0=holly\n", "Scores", "Name0", "holly"},
        {"text after ]", "[Scores] junk\nName0=holly\n", "Scores", "Name0", "holly"},
        {"byte-order mark", "\xEF\xBB\xBF[Scores]\nName0=holly\n", "Scores", "Name0", "holly"},
        {"mark not at start", "[Scores]\n\xEF\xBB\xBFName0=holly\n", "Scores", "Name0",
         "<default>"},
        {"CRLF", "[Scores]\r\nName0=holly\r\nName1=ivy\r\n", "Scores", "Name0", "holly"},
        {"lone CR ends a line", "[Scores]\rName0=holly\rName1=ivy", "Scores", "Name1", "ivy"},
        {"no final line end", "[Scores]\nName0=holly", "Scores", "Name0", "holly"},
        {"NUL ends a line", "[Scores]\nName0=hol\0ly\nName1=ivy\n"s, "Scores", "Name0", "hol"},
        {"after a NUL", "[Scores]\nName0=hol\0Name1=ivy\n"s, "Scores", "Name1", "ivy"},
        {"high bytes kept", "[Scores]\nName0=\xE9\xFF\n", "Scores", "Name0", "\xE9\xFF"},
    };
    for (const Case& c : cases) {
        // The row's name is printed on a mismatch, and the loop goes on, so one run shows all the
        // failing rows.
        EXPECT_EQ(Lookup(c.text, c.section, c.key), c.expected) << c.name;
    }
}

TEST(ProfileReaderTest, CutsValuesTo1023Characters) {
    const std::string long1024(1024, 'x');
    // One character past the limit: the 1024th x is dropped and the 1023 before it are kept.
    EXPECT_EQ(Lookup("[S]\nK=" + long1024 + "\n", "S", "K"), std::string(1023, 'x'));
    // Exactly at the limit nothing is lost, which pins the cut from both sides.
    EXPECT_EQ(Lookup("[S]\nK=" + std::string(1023, 'y') + "\n", "S", "K"), std::string(1023, 'y'));
    // The quotes go before the cut: 1024 characters inside them still give 1023.
    EXPECT_EQ(Lookup("[S]\nK=\"" + long1024 + "\"\n", "S", "K"), std::string(1023, 'x'));
}

TEST(ProfileReaderTest, SurvivesNoise) {
    std::string noise;
    // A fixed start makes the noise the same in each run, so a failure can be repeated.
    uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        // Unsigned 32-bit arithmetic wraps by definition, so the overflow here is intended and
        // gives the same sequence everywhere.
        state = state * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat after a short
        // period; the lowest one merely alternates.
        noise += static_cast<char>(state >> 24);
    }
    // Besides the noise there are long runs of one character that means something to the parser,
    // without a line end to break them up, and a header that is not closed before the text ends.
    const std::string inputs[] = {
        noise,
        "[Scores]\nName0=holly\n" + noise,
        std::string(100000, '['),
        std::string(100000, '='),
        std::string(100000, '\0'),
        "[" + std::string(100000, 'S'),
    };
    for (const std::string& input : inputs) {
        const Profile profile = Parse(input);
        EXPECT_EQ(profile.Value("nothing", "here", "d"), "d");
    }
    // Name0 is complete before the noise starts, and the first key counts, so nothing in the noise
    // can replace it.
    EXPECT_EQ(Lookup(inputs[1], "Scores", "Name0"), "holly");
}

}  // namespace
}  // namespace tinsel
