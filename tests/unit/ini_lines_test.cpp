// The scores' and the settings' files share one way of cutting and splitting
// lines, each with its own rules: the same odd line, read by each.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/settings.h"
#include "scores/profile_reader.h"

namespace tinsel {
namespace {

using namespace std::string_literals;

// The value the scores' reader finds for "soundfont" when the line stands
// in a section of its own; "<none>" when it finds none.
std::string AsScores(const std::string& line) {
    const std::string text = "[S]\n" + line + "\n";
    const Profile profile =
        ParseProfile({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    return profile.Value("S", "soundfont", "<none>");
}

// The settings' soundfont after the line alone, or the problem it was said to have.
std::string AsSettings(const std::string& line) {
    const ParsedSettings parsed =
        ParseSettings(line, [](std::string_view) { return std::optional<std::string>(); });
    return parsed.problems.empty() ? parsed.settings.soundfont : parsed.problems.front();
}

TEST(IniLinesTest, EachFileReadsAnOddLineByItsOwnRules) {
    const std::string justShortEnough = "soundfont = " + std::string(1000, 'v');
    struct Case {
        std::string line, scores, settings;
    };
    const Case cases[] = {
        {"soundfont = a b ", "a b", "a b"},
        {"\t soundfont\t=\t a \t", "a", "a"},
        {"SoundFont=a", "a", "a"},
        {"soundfont = a = b", "a = b", "a = b"},
        {"soundfont =", "", ""},
        {"soundfont = 'a'", "a", "'a'"},
        {"soundfont = \"a b\"", "a b", "\"a b\""},
        {"soundfont = 'a\"", "'a\"", "'a\""},
        {"; soundfont = a", "<none>", ""},
        {"# soundfont = a", "<none>", ""},
        {"soundfont", "<none>", "line 1: not 'name = value'; ignored"},
        {"= a", "<none>", ""},
        {"[x] soundfont = a", "<none>", "line 1: unknown setting '[x] soundfont'; ignored"},
        {"soundfont = a\r", "a", "a"},
        {"soundfont = a\rsoundfont = b", "a", "line 1: not text; ignored"},
        {"soundfont = a\0b"s, "a", "line 1: not text; ignored"},
        {"\x01soundfont = a", "<none>", "line 1: not text; ignored"},
        {"soundfont = a\x7F", "a\x7F", "line 1: not text; ignored"},
        // Scores cut a long value; settings refuse it, or a line past 1024 bytes.
        {justShortEnough, std::string(1000, 'v'), std::string(1000, 'v')},
        {justShortEnough + "v", std::string(1001, 'v'), "line 1: value too long; ignored"},
        {"soundfont=" + std::string(1014, 'v'), std::string(1014, 'v'),
         "line 1: value too long; ignored"},
        {"soundfont=" + std::string(1015, 'v'), std::string(1015, 'v'),
         "line 1: too long; ignored"},
        {"soundfont=" + std::string(1030, 'v'), std::string(1023, 'v'),
         "line 1: too long; ignored"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AsScores(c.line), c.scores) << c.line;
        EXPECT_EQ(AsSettings(c.line), c.settings) << c.line;
    }
}

}  // namespace
}  // namespace tinsel
