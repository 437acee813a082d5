#include "scores/profile_reader.h"

#include "platform/base/ini_lines.h"
#include "platform/base/plain_text.h"

namespace tinsel {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// CR, LF and NUL each end a line, so no text read from a file ever holds one;
// ";" starts a comment; a value loses its quotes and is cut, never refused.
constexpr IniRules ProfileLines = {.lineEnds = "\r\n\0"sv,
                                   .commentStarts = ";",
                                   .sections = true,
                                   .unquote = true,
                                   .longestValue = MaxProfileValue};

// The line end between the names keeps pairs apart: "ab" with "c" and "a" with "bc" would
// otherwise share a key.
std::string LookupKey(std::string_view section, std::string_view key) {
    return Lower(section) + '\n' + Lower(key);
}

}  // namespace

std::string Profile::Value(std::string_view section, std::string_view key,
                           std::string_view fallback) const {
    const auto found = values_.find(LookupKey(section, key));
    return found == values_.end() ? std::string(fallback) : found->second;
}

bool Profile::HasSection(std::string_view section) const {
    return sections_.contains(Lower(section));
}

Profile ParseProfile(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    Profile profile;
    std::string_view section;
    bool inFirstOfItsName = false;  // keys before any header count nowhere
    ForEachIniLine(text, ProfileLines, [&](int, std::string_view raw, std::string_view) {
        const IniLine line = ReadIniLine(raw, ProfileLines);
        if (line.kind == IniLineKind::Section) {
            section = line.name;
            inFirstOfItsName = profile.sections_.insert(Lower(section)).second;
        } else if (line.kind == IniLineKind::Pair && inFirstOfItsName) {
            profile.values_.try_emplace(LookupKey(section, line.name), line.value);
        }
    });
    return profile;
}

}  // namespace tinsel
