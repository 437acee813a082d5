// Game controllers as the game's keys: the D-pad and the left stick are the
// arrows, A turns, B moves down, Start is a key that starts or leaves a screen
// (in a game it pauses) and Back is Escape, asked about first in a game or
// the name entry. Held directions repeat as a
// keyboard's keys do. In the name entry the pad types, arcade style: up and
// down choose a letter, right or A goes on to the next, left or B erases and
// Start stores the name. On the options the directions are the arrows,
// repeating as in play, A or Start is Return and B or Back is Escape, once
// each and typing nothing. No SDL here: the SDL side turns its events into
// PadEvents, and time is a parameter.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/input_filter.h"
#include "platform/input/input_sink.h"

namespace tinsel {

// Y is the platform's alone: it opens the options, and the game never hears it.
enum class PadButton { DpadLeft, DpadRight, DpadUp, DpadDown, A, B, Start, Back, Y, Other };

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

    // Returns the platform's own shortcut the event asked for (Start in a
    // game, Back in a game or the name entry).
    Shortcut Handle(const PadEvent& event, PadTime now, InputSink& sink);
    // Sends the held key's next repeat once it is due; one at most, so a late
    // call never makes a burst.
    void Repeat(PadTime now, InputSink& sink);
    // The keyboard typed in the name entry: the letter the pad was choosing
    // is no longer the last one of the name.
    void KeyboardTyped() { choosing_ = false; }
    // When Repeat has something to send, if anything is held.
    std::optional<PadTime> NextRepeat() const;
    // Forgets what is held: a controller's release may never arrive once the
    // window is in the background.
    void ReleaseAll();

    // What the pad's buttons and stick do, whichever of them gave it.
    enum class Control { Left, Right, Up, Down, Turn, Push, Start, Back };

private:
    // What can hold a key down: a button, or a pad's stick.
    struct Source {
        int32_t pad = 0;
        std::optional<PadButton> button;  // none: the stick
        bool operator==(const Source&) const = default;
    };
    struct Held {
        Source source;
        Control control;
        PadTime due;
        InputScreen screen;  // a repeat never carries over into another screen
    };
    struct Stick {
        int32_t pad = 0;
        int x = 0, y = 0;
        std::optional<Control> control{};
    };

    Shortcut Press(Source source, Control control, PadTime now, InputSink& sink);
    Shortcut Act(Control control, bool repeat, InputSink& sink);
    void TypeName(Control control, InputSink& sink);
    void TypeLetter(char letter, InputSink& sink);
    void Release(Source source);
    void MoveStick(const PadEvent& event, PadTime now, InputSink& sink);
    Stick& StickOf(int32_t pad);

    std::optional<Held> repeating_;  // the control pressed last, while it is held
    std::vector<Stick> sticks_;
    bool choosing_ = false;  // the name's last letter is the one up and down change
};

}  // namespace tinsel
