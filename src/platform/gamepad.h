// Game controllers as the game's keys: the D-pad and the left stick are the
// arrows, A turns, B moves down, Start is a key that starts or leaves a screen
// and Back is Escape. Held directions repeat as a keyboard's keys do. No SDL
// here: the SDL side turns its events into PadEvents, and time is a parameter.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace tinsel {

enum class PadButton { DpadLeft, DpadRight, DpadUp, DpadDown, A, B, Start, Back, Other };

struct PadEvent {
    enum class Kind { Removed, ButtonDown, ButtonUp, StickX, StickY };
    Kind kind = Kind::ButtonDown;
    int32_t pad = 0;  // the controller's instance id
    PadButton button = PadButton::Other;
    int16_t value = 0;  // a stick axis, -32768 (left, up) .. 32767 (right, down)
};

// Milliseconds since any fixed moment.
using PadTime = std::chrono::milliseconds;

class GamepadInput {
public:
    // A keyboard's usual feel: the first repeat after 400 ms, then 30 a second.
    static constexpr PadTime FirstRepeat{400};
    static constexpr PadTime RepeatEvery{33};

    void Handle(const PadEvent& event, PadTime now, InputSink& sink);
    // Sends the held key's next repeat once it is due; one at most, so a late
    // call never makes a burst.
    void Repeat(PadTime now, InputSink& sink);
    // When Repeat has something to send, if anything is held.
    std::optional<PadTime> NextRepeat() const;
    // Forgets what is held: a controller's release may never arrive once the
    // window is in the background.
    void ReleaseAll();

private:
    // What can hold a key down: a button, or a pad's stick.
    struct Source {
        int32_t pad = 0;
        std::optional<PadButton> button;  // none: the stick
        bool operator==(const Source&) const = default;
    };
    struct Held {
        Source source;
        uint16_t key;
        PadTime due;
    };
    struct Stick {
        int32_t pad = 0;
        int x = 0, y = 0;
        std::optional<uint16_t> key{};
    };

    void Press(Source source, uint16_t key, bool repeats, PadTime now, InputSink& sink);
    void Release(Source source);
    void MoveStick(const PadEvent& event, PadTime now, InputSink& sink);
    Stick& StickOf(int32_t pad);

    std::optional<Held> repeating_;  // the key pressed last, while it is held
    std::vector<Stick> sticks_;
};

}  // namespace tinsel
