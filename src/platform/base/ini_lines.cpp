/*
 * Sorts one line of INI-like text into a kind through a fixed order of checks, the first that fits
 * deciding. The names and values handed back are views into the caller's text, so that text has to
 * outlive them.
 */
#include "platform/base/ini_lines.h"

#include <algorithm>

#include "platform/base/plain_text.h"

namespace tinsel {

namespace {

bool IsText(std::string_view line) {
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from matching itself as both ends.
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

IniLine ReadIniLine(std::string_view line, const IniRules& rules) {
    // Length and control characters are judged before trimming, so blanks at the ends count
    // towards the limit.
    if (line.size() > rules.longestLine) return {IniLineKind::TooLong, {}, {}};
    if (rules.textOnly && !IsText(line)) return {IniLineKind::NotText, {}, {}};
    line = Trim(line);
    if (line.empty()) return {IniLineKind::Blank, {}, {}};
    if (rules.sections && line.front() == '[') {
        const std::string_view header = line.substr(1);
        return {IniLineKind::Section, Trim(header.substr(0, header.find(']'))), {}};
    }
    if (rules.commentStarts.find(line.front()) != std::string_view::npos)
        return {IniLineKind::Comment, {}, {}};
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {IniLineKind::NoEquals, {}, {}};
    const std::string_view name = Trim(line.substr(0, equals));
    std::string_view value = Trim(line.substr(equals + 1));
    // After trimming, so that blanks inside the quotes survive, and before the length check, so
    // that the quotes do not count.
    if (rules.unquote) value = Unquoted(value);
    if (value.size() > rules.longestValue) {
        if (rules.refuseLongValues) return {IniLineKind::ValueTooLong, name, value};
        value = value.substr(0, rules.longestValue);
    }
    return {IniLineKind::Pair, name, value};
}

}  // namespace tinsel
