/*
 * Trims by narrowing the view, copying nothing, and lowers a copy byte by byte.
 */
#include "platform/base/plain_text.h"

namespace tinsel {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // Always finds a byte, as the search above did.
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = Lower(c);
    return lower;
}

}  // namespace tinsel
