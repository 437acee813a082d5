// The lines of an INI-like text, cut and classified by one set of rules: the
// game's two files (the scores and the settings) differ only in the rules
// they pass, and each gives its lines its own meaning.
#pragma once

#include <cstddef>
#include <string_view>

namespace tinsel {

struct IniRules {
    // Each of these bytes ends a line. A CR just before the end (or at the
    // very end of the text) goes with the end when it is not one itself.
    std::string_view lineEnds = "\n";
    // A line whose first byte after the blanks is one of these is a comment.
    std::string_view commentStarts;
    // "[name]" heads a section; otherwise such a line is read as any other.
    bool sections = false;
    // Lines longer than this, counted without their end, are refused.
    size_t longestLine = std::string_view::npos;
    // Lines holding control characters (all but tab) are refused.
    bool textOnly = false;
    // A value loses one pair of enclosing quotes, ' or ".
    bool unquote = false;
    // A longer value is cut to this length or, with `refuseLongValues`, refused.
    size_t longestValue = std::string_view::npos;
    bool refuseLongValues = false;
};

enum class IniLineKind {
    Blank,         // nothing but blanks
    Comment,       // starts with one of `commentStarts`
    Section,       // "[name]": `name` the text up to the first "]", trimmed
    Pair,          // "name = value": both trimmed, split at the first "="
    NoEquals,      // any other line
    TooLong,       // longer than `longestLine`
    NotText,       // holds a control character
    ValueTooLong,  // a pair whose value is longer than `longestValue`
};

struct IniLine {
    IniLineKind kind = IniLineKind::Blank;
    std::string_view name, value;
};

// One line, without its end, by `rules`.
IniLine ReadIniLine(std::string_view line, const IniRules& rules);

// Calls `visit(number, line, end)` for each line of `text`, numbered from 1:
// `line` without its end, `end` the bytes that ended it (empty for a last
// line without one).
template <typename Visit>
void ForEachIniLine(std::string_view text, const IniRules& rules, Visit visit) {
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t found = text.find_first_of(rules.lineEnds, start);
        const size_t end = found == std::string_view::npos ? text.size() : found + 1;
        const std::string_view line = text.substr(start, end - start);
        size_t cut = found == std::string_view::npos ? 0 : 1;
        if (line.substr(0, line.size() - cut).ends_with('\r')) ++cut;
        visit(++number, line.substr(0, line.size() - cut), line.substr(line.size() - cut));
        start = end;
    }
}

}  // namespace tinsel
