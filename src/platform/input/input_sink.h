// What the platform hands the player's input to: the game, as Windows would
// send it keys and characters.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input/input_filter.h"

namespace tinsel {

// The game's own music and sound switches ("m" and "s"), as the options show
// and throw them.
struct SoundSwitches {
    bool audio = false;       // the run has sound at all
    bool switchable = false;  // the game switches them where it stands: in play
    bool musicOn = false, soundOn = false;
};

// As they stand, where nothing switches them.
constexpr SoundSwitches Unswitchable(SoundSwitches switches) {
    switches.switchable = false;
    return switches;
}

// What the platform's event loop hands input to.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void FormKeyDown(uint16_t key) = 0;      // Windows virtual-key code
    virtual void FormKeyPress(uint8_t key) = 0;      // Windows-1252 character
    virtual void FormClose() = 0;                    // the system's close command
    virtual bool Ended() const = 0;                  // quit or close has ended the program
    virtual InputScreen Screen() const = 0;          // in play the platform may hold the game
    virtual std::string_view NameTyped() const = 0;  // the name entry's text so far
    virtual SoundSwitches Switches() const = 0;
};

}  // namespace tinsel
