// SDL's keys as the game's Windows virtual-key codes (platform/input/virtual_keys.h),
// its modifier bits as the keymap's modifiers, and the keys the player chose
// for the arrows.
#pragma once

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_keycode.h>

#include <array>
#include <cstdint>

#include "platform/input/keymap.h"

namespace tinsel {

// The virtual-key code of a key. Letters, digits and punctuation follow the
// keyboard layout, as Windows does; other keys, and characters of other
// layouts, go by the key's position.
uint16_t VirtualKey(SDL_Keycode key, SDL_Scancode scancode);

// The modifiers an SDL key event says are held.
Modifiers HeldModifiers(uint16_t sdlModifiers);

// The keys the player chose for left, right, down and turn, and the pause
// key. The game sees the moves as its arrows; an arrow key given away to
// nothing else counts only as "any key", so a key moved elsewhere does not
// still move the piece.
class KeyBindings {
public:
    static constexpr std::array<SDL_Keycode, 4> Arrows = {SDLK_LEFT, SDLK_RIGHT, SDLK_DOWN,
                                                          SDLK_UP};

    explicit KeyBindings(std::array<SDL_Keycode, 4> keys = Arrows, SDL_Keycode pause = SDLK_p)
        : keys_(keys), pause_(pause) {}

    // The code the game gets for `key`, whose own code is `virtualKey`.
    uint16_t Apply(SDL_Keycode key, uint16_t virtualKey) const;
    // Whether `key` is one of the chosen moves.
    bool Binds(SDL_Keycode key) const;
    // Whether `key` pauses: the chosen key, or the keyboard's own Pause key.
    bool Pauses(const SDL_Keysym& key) const {
        return key.sym == pause_ || key.scancode == SDL_SCANCODE_PAUSE;
    }

private:
    std::array<SDL_Keycode, 4> keys_;
    SDL_Keycode pause_;
};

}  // namespace tinsel
