/*
 * Finds the Windows code for an SDL key by trying four lookups in turn, then lets the player's
 * bindings replace it. The character the layout gives the key is tried first; the key's position
 * counts only when that character is no Latin letter, digit or listed punctuation. A lookup that
 * does not know the key answers nullopt, which passes it to the next. Apply needs the code
 * VirtualKey found, since it tells an unbound arrow by that code.
 */
#include "platform/sdl/key_codes.h"

#include <algorithm>
#include <optional>

#include "platform/input/virtual_keys.h"

namespace tinsel {

namespace {

// Punctuation keys by the character they carry on a US keyboard.
std::optional<uint16_t> FromPunctuation(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE: return VkSpace;
        case SDLK_SEMICOLON: return VkSemicolon;
        case SDLK_EQUALS: return VkEquals;
        case SDLK_COMMA: return VkComma;
        case SDLK_MINUS: return VkMinus;
        case SDLK_PERIOD: return VkPeriod;
        case SDLK_SLASH: return VkSlash;
        case SDLK_BACKQUOTE: return VkBackquote;
        case SDLK_LEFTBRACKET: return VkLeftBracket;
        case SDLK_BACKSLASH: return VkBackslash;
        case SDLK_RIGHTBRACKET: return VkRightBracket;
        case SDLK_QUOTE: return VkQuote;
        default: return std::nullopt;
    }
}

std::optional<uint16_t> FromCharacter(SDL_Keycode key) {
    // SDL's letter codes are lower case and the game's upper: SDLK_c is 2 past SDLK_a, so it gives
    // 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>('0' + (key - SDLK_0));
    return FromPunctuation(key);
}

std::optional<uint16_t> FromNamedKey(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_BACKSPACE: return VkBackspace;
        case SDL_SCANCODE_TAB: return VkTab;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return VkEnter;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return VkShift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return VkCtrl;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT:
        case SDL_SCANCODE_MODE: return VkAlt;
        case SDL_SCANCODE_PAUSE: return VkPause;
        case SDL_SCANCODE_CAPSLOCK: return VkCapsLock;
        case SDL_SCANCODE_ESCAPE: return VkEscape;
        case SDL_SCANCODE_SPACE: return VkSpace;
        case SDL_SCANCODE_PAGEUP: return VkPageUp;
        case SDL_SCANCODE_PAGEDOWN: return VkPageDown;
        case SDL_SCANCODE_END: return VkEnd;
        case SDL_SCANCODE_HOME: return VkHome;
        case SDL_SCANCODE_LEFT: return VkLeft;
        case SDL_SCANCODE_UP: return VkUp;
        case SDL_SCANCODE_RIGHT: return VkRight;
        case SDL_SCANCODE_DOWN: return VkDown;
        case SDL_SCANCODE_PRINTSCREEN: return VkPrintScreen;
        case SDL_SCANCODE_INSERT: return VkInsert;
        case SDL_SCANCODE_DELETE: return VkDelete;
        case SDL_SCANCODE_LGUI: return VkLeftWindows;
        case SDL_SCANCODE_RGUI: return VkRightWindows;
        case SDL_SCANCODE_APPLICATION: return VkMenu;
        // Keypad 0 is no part of the keypad run below: its scancode follows keypad 9's, but its
        // code precedes keypad 1's.
        case SDL_SCANCODE_KP_0: return VkKeypad0;
        case SDL_SCANCODE_KP_MULTIPLY: return VkKeypadMultiply;
        case SDL_SCANCODE_KP_PLUS: return VkKeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return VkKeypadMinus;
        case SDL_SCANCODE_KP_PERIOD: return VkKeypadPeriod;
        case SDL_SCANCODE_KP_DIVIDE: return VkKeypadDivide;
        case SDL_SCANCODE_NUMLOCKCLEAR: return VkNumLock;
        case SDL_SCANCODE_SCROLLLOCK: return VkScrollLock;
        case SDL_SCANCODE_NONUSBACKSLASH: return VkNonUsBackslash;
        default: return std::nullopt;
    }
}

// Keys whose scancodes run in the same order as their virtual-key codes.
std::optional<uint16_t> FromScancodeRun(SDL_Scancode scancode) {
    struct Run {
        SDL_Scancode first, last;
        uint16_t firstKey;
    };
    // Both ends of a run are included. The digit 0 has its own run because its scancode comes
    // after 9's, though '0' comes before '1'; F13 starts another because other scancodes lie
    // between F12 and it.
    constexpr Run runs[] = {
        {SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
        {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
        {SDL_SCANCODE_0, SDL_SCANCODE_0, '0'},
        {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, VkKeypad1},
        {SDL_SCANCODE_F1, SDL_SCANCODE_F12, VkF1},
        {SDL_SCANCODE_F13, SDL_SCANCODE_F24, VkF13},
    };
    for (const Run& run : runs) {
        if (scancode >= run.first && scancode <= run.last) {
            // A Cyrillic letter on the US D key gets here by position: 3 past SDL_SCANCODE_A, so
            // 'A' + 3, which is 'D'.
            return static_cast<uint16_t>(run.firstKey + (scancode - run.first));
        }
    }
    return std::nullopt;
}

// Punctuation of other layouts goes by the US key in its place.
std::optional<uint16_t> FromPunctuationPosition(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_SEMICOLON: return VkSemicolon;
        case SDL_SCANCODE_EQUALS: return VkEquals;
        case SDL_SCANCODE_COMMA: return VkComma;
        case SDL_SCANCODE_MINUS: return VkMinus;
        case SDL_SCANCODE_PERIOD: return VkPeriod;
        case SDL_SCANCODE_SLASH: return VkSlash;
        case SDL_SCANCODE_GRAVE: return VkBackquote;
        case SDL_SCANCODE_LEFTBRACKET: return VkLeftBracket;
        case SDL_SCANCODE_BACKSLASH:
        case SDL_SCANCODE_NONUSHASH: return VkBackslash;
        case SDL_SCANCODE_RIGHTBRACKET: return VkRightBracket;
        case SDL_SCANCODE_APOSTROPHE: return VkQuote;
        default: return std::nullopt;
    }
}

}  // namespace

uint16_t VirtualKey(SDL_Keycode key, SDL_Scancode scancode) {
    // The character must come before the position: on a French keyboard the key in the place of US
    // Q types an a, and gives 'A', not 'Q'.
    if (auto vk = FromCharacter(key)) return *vk;
    if (auto vk = FromNamedKey(scancode)) return *vk;
    if (auto vk = FromScancodeRun(scancode)) return *vk;
    if (auto vk = FromPunctuationPosition(scancode)) return *vk;
    return VkUnmapped;
}

Modifiers HeldModifiers(uint16_t sdlModifiers) {
    // Only the left Alt counts as Alt: the right one is AltGr on many layouts, where it helps to
    // type characters.
    return {.leftAlt = (sdlModifiers & KMOD_LALT) != 0,
            .ctrl = (sdlModifiers & KMOD_CTRL) != 0,
            .altGr = (sdlModifiers & (KMOD_RALT | KMOD_MODE)) != 0};
}

uint16_t KeyBindings::Apply(SDL_Keycode key, uint16_t virtualKey) const {
    constexpr std::array<uint16_t, 4> arrowCodes = {VkLeft, VkRight, VkDown, VkUp};
    // Bindings come before the arrow test, so arrows can trade places: the right arrow chosen for
    // left gives VkLeft. If a key is chosen twice, the first match wins.
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) return arrowCodes[i];
    }
    // The four arrow codes are consecutive, from left to down. With W chosen for turn, W has given
    // VkUp above, and the up arrow ends here as VkUnmapped.
    const bool arrow = virtualKey >= VkLeft && virtualKey <= VkDown;
    return arrow ? VkUnmapped : virtualKey;
}

bool KeyBindings::Binds(SDL_Keycode key) const {
    // The pause key is not looked at here.
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

}  // namespace tinsel
