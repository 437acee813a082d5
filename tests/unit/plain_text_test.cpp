// Blanks and case as the settings and score files read them: ASCII only,
// whatever the locale, so a name in Windows-1252 keeps its letters.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/base/plain_text.h"

namespace tinsel {
namespace {

TEST(PlainText, TrimTakesSpacesAndTabsAtTheEndsOnly) {
    struct Case {
        std::string_view text, trimmed;
    };
    const Case cases[] = {
        {"  key = value\t", "key = value"},
        {"\t \t", ""},
        {"", ""},
        {"a", "a"},
        {"\r x \n", "\r x \n"},  // line ends are not blanks
    };
    for (const Case& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << '"' << c.text << '"';
}

TEST(PlainText, LowerChangesAsciiCapitalsAndNoOtherByte) {
    // The last two are capitals of Windows-1252, which stay.
    EXPECT_EQ(Lower("Key_Left AZaz@[`{\xC4\xDC"), "key_left azaz@[`{\xC4\xDC");
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const bool capital = byte >= 'A' && byte <= 'Z';
        EXPECT_EQ(Lower(c), capital ? static_cast<char>(byte + 32) : c) << byte;
    }
}

}  // namespace
}  // namespace tinsel
