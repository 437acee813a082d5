#include "scores/profile_reader.h"

#include <algorithm>

#include "platform/base/plain_text.h"

namespace tinsel {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A NUL ends a line too, so no text read from a file ever holds one.
constexpr std::string_view LineEnds = "\r\n\0"sv;

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string LookupKey(std::string_view section, std::string_view key) {
    return Lower(section) + '\n' + Lower(key);
}

std::string_view SectionName(std::string_view header) {
    header.remove_prefix(1);  // the "["
    return Trim(header.substr(0, header.find(']')));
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
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(LineEnds), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));

        if (line.starts_with('[')) {
            section = SectionName(line);
            inFirstOfItsName = profile.sections_.insert(Lower(section)).second;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inFirstOfItsName || line.starts_with(';') || equals == std::string_view::npos)
            continue;
        const std::string_view value = Unquoted(Trim(line.substr(equals + 1)));
        profile.values_.try_emplace(LookupKey(section, Trim(line.substr(0, equals))),
                                    value.substr(0, MaxProfileValue));
    }
    return profile;
}

}  // namespace tinsel
