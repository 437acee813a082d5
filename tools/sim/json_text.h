// Appending JSON values to a text buffer, without allocating per value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tinsel::sim {

void AppendInteger(std::string& out, int64_t value);

// A JSON string of Windows-1252 text: each byte becomes its Unicode
// character in UTF-8, and control characters, quotes and backslashes are
// escaped, so any bytes give valid JSON.
void AppendWindows1252String(std::string& out, std::string_view text);

}  // namespace tinsel::sim
