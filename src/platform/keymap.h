// How SDL's keyboard reaches the game: Windows virtual-key codes for keys that
// go down, Windows-1252 codes for characters typed. Pure functions, no SDL calls.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tinsel {

// The code of a key Windows has no code for: it still counts as "any key".
constexpr uint16_t VkUnmapped = 255;

// The virtual-key code of a key. Letters, digits and punctuation follow the
// keyboard layout, as Windows does; other keys, and characters of other
// layouts, go by the key's position.
uint16_t VirtualKey(SDL_Keycode key, SDL_Scancode scancode);

// The keys the player chose for left, right, down and turn. The game sees
// them as its arrows; an arrow key given away to nothing else counts only as
// "any key", so a key moved elsewhere does not still move the piece.
class KeyBindings {
public:
    static constexpr std::array<SDL_Keycode, 4> Arrows = {SDLK_LEFT, SDLK_RIGHT, SDLK_DOWN,
                                                          SDLK_UP};

    explicit KeyBindings(std::array<SDL_Keycode, 4> keys = Arrows) : keys_(keys) {}

    // The code the game gets for `key`, whose own code is `virtualKey`.
    uint16_t Apply(SDL_Keycode key, uint16_t virtualKey) const;

private:
    std::array<SDL_Keycode, 4> keys_;
};

// The control character a key types by itself (Escape, Enter, Backspace, Tab).
std::optional<uint8_t> KeyDownCharacter(uint16_t virtualKey);

// Whether keys type anything with these modifiers held: left Alt makes
// shortcuts, not characters.
bool ModifiersType(uint16_t modifiers);
// Whether text arrives as typed: also not with Ctrl, unless AltGr makes it.
bool ModifiersTypeText(uint16_t modifiers);

// A Windows-1252 character, or nothing for what that code page cannot hold
// (and for control characters, which keys type, not text).
std::optional<uint8_t> Windows1252(char32_t codePoint);

// The Windows-1252 bytes of UTF-8 text; characters it cannot hold, and
// malformed bytes, are dropped.
std::string ToWindows1252(std::string_view utf8);

}  // namespace tinsel
