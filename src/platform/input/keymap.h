// What keys and text type for the game: Windows-1252 codes, as Windows would
// send them. SDL-free; platform/sdl/key_codes.h names the keys that go down.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tinsel {

// The control character a key types by itself (Escape, Enter, Backspace, Tab).
std::optional<uint8_t> KeyDownCharacter(uint16_t virtualKey);

// The modifier keys held as a key goes down or text arrives.
struct Modifiers {
    bool leftAlt = false;
    bool ctrl = false;
    bool altGr = false;  // right Alt, or the mode switch X11 makes of it
};

// Whether keys type anything with these modifiers held: left Alt makes
// shortcuts, not characters.
bool ModifiersType(Modifiers held);
// Whether text arrives as typed: also not with Ctrl, unless AltGr makes it.
bool ModifiersTypeText(Modifiers held);

// A Windows-1252 character, or nothing for what that code page cannot hold
// (and for control characters, which keys type, not text).
std::optional<uint8_t> Windows1252(char32_t codePoint);

// The Windows-1252 bytes of UTF-8 text; characters it cannot hold, and
// malformed bytes, are dropped.
std::string ToWindows1252(std::string_view utf8);

}  // namespace tinsel
