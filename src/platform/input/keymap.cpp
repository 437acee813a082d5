/*
 * Turns virtual-key codes and UTF-8 text into single Windows-1252 bytes, and decides from the held
 * modifiers whether either may type at all. Text goes through ToWindows1252, which decodes one
 * code point at a time and looks each one up in Windows1252. Nothing here keeps state between
 * calls. Whatever cannot be decoded or mapped is skipped, so the output may be shorter than the
 * input or empty.
 */
#include "platform/input/keymap.h"

#include <array>

#include "platform/input/virtual_keys.h"

namespace tinsel {

namespace {

// Windows-1252 0x80..0x9F; zero where the code page has no character.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// What the first byte of a multi-byte sequence says about it.
struct LeadByte {
    int length;
    char32_t bits;
    char32_t smallest;  // anything below is an overlong form
};

// A stray continuation byte (0x80..0xBF) matches none of the patterns and gives nothing, as do
// 0xF8..0xFF.
std::optional<LeadByte> ReadLead(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return LeadByte{2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0) return LeadByte{3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0) return LeadByte{4, lead & 0x07u, 0x10000};
    return std::nullopt;
}

// Decodes one character at `at`, moving past it. A malformed sequence gives
// nothing and moves past its first byte only, so what follows still decodes.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t& at) {
    const auto first = static_cast<unsigned char>(text[at++]);
    if (first < 0x80) return first;
    const auto lead = ReadLead(first);
    // `at` is already past the lead byte, so one is taken off to count the whole sequence; this
    // check keeps the loop below inside the text.
    if (!lead || text.size() - (at - 1) < static_cast<size_t>(lead->length)) return std::nullopt;
    char32_t codePoint = lead->bits;
    for (int i = 0; i < lead->length - 1; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return std::nullopt;
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lead->smallest || codePoint > 0x10FFFF || surrogate) return std::nullopt;
    at += static_cast<size_t>(lead->length - 1);
    return codePoint;
}

}  // namespace

std::optional<uint8_t> KeyDownCharacter(uint16_t virtualKey) {
    switch (virtualKey) {
        case VkBackspace: return CharBackspace;
        case VkTab: return CharTab;
        case VkEnter: return CharEnter;
        case VkEscape: return CharEscape;
        default: return std::nullopt;
    }
}

bool ModifiersType(Modifiers held) { return !held.leftAlt; }

// AltGr can arrive together with Ctrl, and then it still types.
bool ModifiersTypeText(Modifiers held) { return ModifiersType(held) && (!held.ctrl || held.altGr); }

std::optional<uint8_t> Windows1252(char32_t codePoint) {
    if (codePoint < 0x20 || codePoint == 0x7F) return std::nullopt;
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<uint8_t>(codePoint);
    }
    // The table's zero entries cannot match, since code point 0 was turned away above. The euro
    // sign, 0x20AC, is entry 0 and gives 0x80.
    for (size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == codePoint) {
            return static_cast<uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::string ToWindows1252(std::string_view utf8) {
    std::string bytes;
    for (size_t at = 0; at < utf8.size();) {
        const auto codePoint = NextCodePoint(utf8, at);
        // NextCodePoint has moved `at` on even when it fails, so the loop ends.
        if (!codePoint) continue;
        if (const auto byte = Windows1252(*codePoint)) bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

}  // namespace tinsel
