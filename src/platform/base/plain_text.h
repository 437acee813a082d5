// Text as the game's own files read it: blanks trimmed and ASCII letters
// lower-cased, the same whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace tinsel {

// Without the spaces and tabs at either end.
std::string_view Trim(std::string_view text);

// 'A' to 'Z' lowered; every other byte as it is.
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string Lower(std::string_view text);

}  // namespace tinsel
