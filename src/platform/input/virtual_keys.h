// The keys and characters the game hears, numbered as Windows numbers them:
// virtual-key codes for FormKeyDown, Windows-1252 control characters for
// FormKeyPress. A letter or digit key's code is its capital's or digit's
// character ('A', '7'); a letter typed is its own character.
#pragma once

#include <cstdint>

namespace tinsel {

constexpr uint16_t VkBackspace = 8, VkTab = 9, VkEnter = 13, VkShift = 16, VkCtrl = 17, VkAlt = 18,
                   VkPause = 19, VkCapsLock = 20, VkEscape = 27, VkSpace = 32;
constexpr uint16_t VkPageUp = 33, VkPageDown = 34, VkEnd = 35, VkHome = 36, VkLeft = 37, VkUp = 38,
                   VkRight = 39, VkDown = 40, VkPrintScreen = 44, VkInsert = 45, VkDelete = 46;
constexpr uint16_t VkLeftWindows = 91, VkRightWindows = 92, VkMenu = 93;
constexpr uint16_t VkKeypad0 = 96, VkKeypad1 = 97, VkKeypadMultiply = 106, VkKeypadPlus = 107,
                   VkKeypadMinus = 109, VkKeypadPeriod = 110, VkKeypadDivide = 111, VkNumLock = 144,
                   VkScrollLock = 145;
constexpr uint16_t VkF1 = 112, VkF13 = 124;
// Punctuation keys, by the character they carry on a US keyboard.
constexpr uint16_t VkSemicolon = 186, VkEquals = 187, VkComma = 188, VkMinus = 189, VkPeriod = 190,
                   VkSlash = 191, VkBackquote = 192, VkLeftBracket = 219, VkBackslash = 220,
                   VkRightBracket = 221, VkQuote = 222, VkNonUsBackslash = 226;
// The code of a key Windows has no code for: it still counts as "any key".
constexpr uint16_t VkUnmapped = 255;

constexpr uint8_t CharBackspace = 8, CharTab = 9, CharEnter = 13, CharEscape = 27;

}  // namespace tinsel
