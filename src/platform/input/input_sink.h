// What the platform hands the player's input to: the game, as Windows would
// send it keys and characters.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input/input_filter.h"

namespace tinsel {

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
};

}  // namespace tinsel
