#include "json_text.h"

#include <array>
#include <charconv>

namespace tinsel::sim {

namespace {

// The characters of bytes 0x80..0x9F in Windows-1252; the five bytes it
// leaves undefined keep their own (control) code points.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Windows1252ToUnicode(uint8_t byte) {
    // Outside the table a byte is its own code point: 0xE9 stays U+00E9, while 0x80 becomes
    // U+20AC.
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char32_t{byte};
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void AppendUtf8(std::string& out, char32_t c) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        out += byte(c);
    } else if (c < 0x800) {
        out += byte(0xC0 | (c >> 6));
        out += byte(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough, as the table's largest value is U+2122. U+20AC comes out as E2
        // 82 AC.
        out += byte(0xE0 | (c >> 12));
        out += byte(0x80 | ((c >> 6) & 0x3F));
        out += byte(0x80 | (c & 0x3F));
    }
}

void AppendEscaped(std::string& out, char32_t c) {
    constexpr std::string_view Hex = "0123456789abcdef";
    out += "\\u00";
    out += Hex[(c >> 4) & 0xF];
    out += Hex[c & 0xF];
}

}  // namespace

void AppendInteger(std::string& out, int64_t value) {
    // Most values of a line are single digits: the grids, the pieces, the switches.
    if (value >= 0 && value < 10) {
        out += static_cast<char>('0' + value);
        return;
    }
    // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room
    // and its error code is not checked.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendWindows1252String(std::string& out, std::string_view text) {
    out += '"';
    for (const char byte : text) {
        // Without the cast to uint8_t, bytes from 0x80 up would be negative where char is signed.
        const char32_t c = Windows1252ToUnicode(static_cast<uint8_t>(byte));
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (IsControl(c)) {
            AppendEscaped(out, c);
        } else {
            AppendUtf8(out, c);
        }
    }
    out += '"';
}

}  // namespace tinsel::sim
