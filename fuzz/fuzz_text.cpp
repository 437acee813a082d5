// Any bytes as the UTF-8 text SDL hands over for typed characters: what comes
// out is only characters Windows-1252 holds, never longer than what went in,
// and those characters written back as UTF-8 convert to themselves.
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input/keymap.h"

namespace {

// The Unicode character of each Windows-1252 byte the conversion can give; 0
// for bytes it never gives.
std::array<char32_t, 256> CodePoints() {
    std::array<char32_t, 256> codePoints{};
    for (char32_t c = 1; c < 0x2200; ++c) {
        if (const auto byte = tinsel::Windows1252(c)) codePoints[*byte] = c;
    }
    return codePoints;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::array<char32_t, 256> codePoints = CodePoints();
    const std::string bytes = tinsel::ToWindows1252({reinterpret_cast<const char*>(data), size});
    if (bytes.size() > size) std::abort();
    std::string utf8;
    for (const char byte : bytes) {
        const char32_t c = codePoints[static_cast<uint8_t>(byte)];
        if (c == 0) std::abort();
        AppendUtf8(utf8, c);
    }
    if (tinsel::ToWindows1252(utf8) != bytes) std::abort();
    return 0;
}
