// A reader of private-profile (INI) text, with the rules the scores file was
// always read by: names match without regard to case, values lose the blanks
// around them and one pair of enclosing quotes, and are at most 1023 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tinsel {

constexpr size_t MaxProfileValue = 1023;
// A real scores file is about 1.5 KB; anything past this is not read.
constexpr size_t MaxProfileBytes = 1 << 20;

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

// Reads at most MaxProfileBytes of `file`. A missing or unreadable file, or
// one that is not a regular file, reads as empty. What is wrong with a file
// that is there (not a regular file, unreadable, too long) is said in `problem`.
Profile ReadProfile(const std::filesystem::path& file, std::string* problem = nullptr);

}  // namespace tinsel
