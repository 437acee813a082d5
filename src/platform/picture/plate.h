// The pictures the platform lays over the game's own: the pause plate with
// the keys, and short notices. Drawn in the game's letters on a dark, gold-
// edged plate; SDL-free, the SDL side only shows them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_filter.h"
#include "platform/options/options.h"
#include "platform/settings/settings.h"

namespace tinsel {

// A small picture as 0xAARRGGBB pixels, row by row, clear around it: a
// letter of the game's font, or an ornament shown in a notice.
struct ArgbPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
using Glyph = ArgbPicture;
// The font by character code, small letters only: a capital is drawn as its
// small letter. Characters it has no letter for are empty.
using Font = std::array<Glyph, 128>;

// 0xAARRGGBB pixels, row by row, alpha not premultiplied.
struct Canvas {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Canvas() = default;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// "Paused", how to play on, and the keys of the keyboard and the controller.
Canvas PausePlate(const Font& font, const std::array<std::string, ActionCount>& keys);

// Lines split at '\n', centred on a plate of their size, with the pictures
// (each shown at twice its size) in a row on their right.
Canvas NoticePlate(const Font& font, std::string_view text,
                   std::span<const ArgbPicture> pictures = {});

// Lines in letters of half the size: a mark that stays over the game.
Canvas MarkPlate(const Font& font, std::string_view text);

// The question the first Escape (or Back) asks in a game or the name entry:
// a second leaves, any other key plays on. `pad`: in the controller's words.
Canvas LeavePlate(const Font& font, InputScreen screen, bool pad);

// The options screen as the menu stands: the lines with their values on
// the right and a mark at the one in focus, or the pad's page; `problem`
// (a failed save) or what the menu says goes at the foot.
Canvas OptionsPlate(const Font& font, const OptionsMenu& menu, const Settings& settings,
                    std::string_view problem);

// One line of key hints in small letters, on a plate as wide as the picture.
Canvas HintStrip(const Font& font, std::string_view text);

// The question mark the game's font lacks, made of its own "2" and "!".
Glyph QuestionMark(const Font& font);

}  // namespace tinsel
