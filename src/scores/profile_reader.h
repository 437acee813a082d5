// A reader of private-profile (INI) text, with the rules the scores file was
// always read by: names match without regard to case, values lose the blanks
// around them and one pair of enclosing quotes, and are at most 1023 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tinsel {

constexpr size_t MaxProfileValue = 1023;

class Profile {
public:
    // The value of `key` in `section`, or `fallback` when either is missing.
    // A key present with nothing after its "=" gives the empty text.
    std::string Value(std::string_view section, std::string_view key,
                      std::string_view fallback) const;
    bool HasSection(std::string_view section) const;

private:
    friend Profile ParseProfile(std::span<const uint8_t> bytes);
    // Keyed by "section\nkey" in lower case; no name can hold a line end.
    std::unordered_map<std::string, std::string> values_;
    std::unordered_set<std::string> sections_;  // in lower case
};

// Takes any bytes at all: what is not a key of a section is ignored. Of a
// repeated section or key the first one counts, as the system's reader did.
Profile ParseProfile(std::span<const uint8_t> bytes);

}  // namespace tinsel
