/*
 * Maps SDL key events to Windows virtual-key codes and UTF-8 text to Windows-1252 bytes. A key
 * press goes through VirtualKey, which tries the layout's character first and the physical
 * position after it; KeyBindings::Apply then takes that code together with the SDL keycode and
 * swaps in the player's chosen arrows. Text takes a separate path, through ToWindows1252,
 * NextCodePoint and Windows1252. Only KeyBindings holds any state, the four chosen keys, and
 * nothing here changes them after construction.
 */
#include "platform/keymap.h"

#include <array>

namespace tinsel {

namespace {

// Punctuation keys by the character they carry on a US keyboard.
std::optional<uint16_t> FromPunctuation(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE: return 32;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: return std::nullopt;
    }
}

// Works on the layout's keycode, so the key that types "a" gives 65 ('A') wherever it sits. SDL's
// letter keycodes are the lower-case characters, while the virtual-key codes are the capitals.
std::optional<uint16_t> FromCharacter(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>('0' + (key - SDLK_0));
    return FromPunctuation(key);
}

// Left and right modifiers share one code, and so do the two Enter keys. Keypad 0 is named here
// because SDL numbers it after keypad 9, outside the run that FromScancodeRun uses for 1 to 9.
std::optional<uint16_t> FromNamedKey(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_BACKSPACE: return 8;
        case SDL_SCANCODE_TAB: return 9;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return 13;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return 16;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return 17;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT:
        case SDL_SCANCODE_MODE: return 18;
        case SDL_SCANCODE_PAUSE: return 19;
        case SDL_SCANCODE_CAPSLOCK: return 20;
        case SDL_SCANCODE_ESCAPE: return 27;
        case SDL_SCANCODE_SPACE: return 32;
        case SDL_SCANCODE_PAGEUP: return 33;
        case SDL_SCANCODE_PAGEDOWN: return 34;
        case SDL_SCANCODE_END: return 35;
        case SDL_SCANCODE_HOME: return 36;
        case SDL_SCANCODE_LEFT: return 37;
        case SDL_SCANCODE_UP: return 38;
        case SDL_SCANCODE_RIGHT: return 39;
        case SDL_SCANCODE_DOWN: return 40;
        case SDL_SCANCODE_PRINTSCREEN: return 44;
        case SDL_SCANCODE_INSERT: return 45;
        case SDL_SCANCODE_DELETE: return 46;
        case SDL_SCANCODE_LGUI: return 91;
        case SDL_SCANCODE_RGUI: return 92;
        case SDL_SCANCODE_APPLICATION: return 93;
        case SDL_SCANCODE_KP_0: return 96;
        case SDL_SCANCODE_KP_MULTIPLY: return 106;
        case SDL_SCANCODE_KP_PLUS: return 107;
        case SDL_SCANCODE_KP_MINUS: return 109;
        case SDL_SCANCODE_KP_PERIOD: return 110;
        case SDL_SCANCODE_KP_DIVIDE: return 111;
        case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
        case SDL_SCANCODE_SCROLLLOCK: return 145;
        case SDL_SCANCODE_NONUSBACKSLASH: return 226;
        default: return std::nullopt;
    }
}

// Keys whose scancodes run in the same order as their virtual-key codes.
std::optional<uint16_t> FromScancodeRun(SDL_Scancode scancode) {
    struct Run {
        SDL_Scancode first, last;
        uint16_t firstKey;
    };
    // Zero has a run of its own because SDL puts it after 9, while the virtual-key codes put it
    // before 1. The letter and digit runs serve layouts whose keycodes are neither: on a French
    // layout the unshifted "1" key carries "&", yet still gives '1'.
    constexpr Run runs[] = {
        {SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},    {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
        {SDL_SCANCODE_0, SDL_SCANCODE_0, '0'},    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, 97},
        {SDL_SCANCODE_F1, SDL_SCANCODE_F12, 112}, {SDL_SCANCODE_F13, SDL_SCANCODE_F24, 124},
    };
    for (const Run& run : runs) {
        if (scancode >= run.first && scancode <= run.last) {
            // The offset into the run carries over: F5 is four past F1, so it gives 112 + 4 = 116.
            return static_cast<uint16_t>(run.firstKey + (scancode - run.first));
        }
    }
    return std::nullopt;
}

// Punctuation of other layouts goes by the US key in its place.
std::optional<uint16_t> FromPunctuationPosition(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_SEMICOLON: return 186;
        case SDL_SCANCODE_EQUALS: return 187;
        case SDL_SCANCODE_COMMA: return 188;
        case SDL_SCANCODE_MINUS: return 189;
        case SDL_SCANCODE_PERIOD: return 190;
        case SDL_SCANCODE_SLASH: return 191;
        case SDL_SCANCODE_GRAVE: return 192;
        case SDL_SCANCODE_LEFTBRACKET: return 219;
        case SDL_SCANCODE_BACKSLASH:
        case SDL_SCANCODE_NONUSHASH: return 220;
        case SDL_SCANCODE_RIGHTBRACKET: return 221;
        case SDL_SCANCODE_APOSTROPHE: return 222;
        default: return std::nullopt;
    }
}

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

// The mask strips the length marker and keeps the payload bits: 0xE2 announces three bytes and
// leaves 2. Bytes that cannot start a sequence give nothing.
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
    // Counts the bytes left including the lead, which `at` has already passed. A sequence cut off
    // by the end of the text stops here, before the loop could read beyond it.
    if (!lead || text.size() - (at - 1) < static_cast<size_t>(lead->length)) return std::nullopt;
    char32_t codePoint = lead->bits;
    for (int i = 0; i < lead->length - 1; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return std::nullopt;
        // Each continuation byte adds six bits. For the euro sign, E2 82 AC, the value goes 2,
        // 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Well-formed bits can still be no character: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach, and a lead of 0xF5 lands above 0x10FFFF.
    if (codePoint < lead->smallest || codePoint > 0x10FFFF || surrogate) return std::nullopt;
    // Moves on only after every check has passed; the failing returns above leave `at` just behind
    // the lead byte.
    at += static_cast<size_t>(lead->length - 1);
    return codePoint;
}

}  // namespace

// The order matters: position is asked only when the keycode gave no letter, digit or US
// punctuation, otherwise a key moved by the layout would report its US neighbour. The last
// fallback keeps the result from being empty, so every key has some code.
uint16_t VirtualKey(SDL_Keycode key, SDL_Scancode scancode) {
    if (auto vk = FromCharacter(key)) return *vk;
    if (auto vk = FromNamedKey(scancode)) return *vk;
    if (auto vk = FromScancodeRun(scancode)) return *vk;
    if (auto vk = FromPunctuationPosition(scancode)) return *vk;
    return VkUnmapped;
}

uint16_t KeyBindings::Apply(SDL_Keycode key, uint16_t virtualKey) const {
    // Same order as Arrows and the constructor's keys: left, right, down, turn. Changing one order
    // without the other would swap directions.
    constexpr std::array<uint16_t, 4> arrowCodes = {37, 39, 40, 38};
    for (size_t i = 0; i < keys_.size(); ++i) {
        // Compares the SDL keycode, not the virtual-key code. If one key is bound twice, the
        // earlier direction wins.
        if (keys_[i] == key) return arrowCodes[i];
    }
    // Reached only by keys that are bound to nothing. With "a" chosen for left and the left arrow
    // unbound, "a" gives 37 and the left arrow gives VkUnmapped.
    const bool arrow = virtualKey >= 37 && virtualKey <= 40;
    return arrow ? VkUnmapped : virtualKey;
}

std::optional<uint8_t> KeyDownCharacter(uint16_t virtualKey) {
    switch (virtualKey) {
        case 8:
        case 9:
        case 13:
        case 27: return static_cast<uint8_t>(virtualKey);
        default: return std::nullopt;
    }
}

bool ModifiersType(uint16_t modifiers) { return (modifiers & KMOD_LALT) == 0; }

bool ModifiersTypeText(uint16_t modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    // Right Alt and the mode switch both count as AltGr, so characters typed with it get through
    // even when Ctrl is reported as held too.
    const bool altGr = (modifiers & (KMOD_RALT | KMOD_MODE)) != 0;
    return ModifiersType(modifiers) && (!ctrl || altGr);
}

std::optional<uint8_t> Windows1252(char32_t codePoint) {
    // Control characters are refused here because KeyDownCharacter supplies them from the key
    // itself; letting them through would also let 0 match the table's empty entries.
    if (codePoint < 0x20 || codePoint == 0x7F) return std::nullopt;
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<uint8_t>(codePoint);
    }
    // The entry's index is its distance from 0x80: 0x0192 is entry 3 and gives 0x83.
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
        // A failed decode has still consumed one byte, so skipping it cannot loop forever.
        if (!codePoint) continue;
        if (const auto byte = Windows1252(*codePoint)) bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

}  // namespace tinsel
