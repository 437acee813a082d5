#include "platform/input/gamepad.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/input/virtual_keys.h"

namespace tinsel {

namespace {

using Control = GamepadInput::Control;

// The letters up and down walk through, round and round; the font has them all.
constexpr std::string_view NameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-!";

// The stick engages past half way and lets go under a quarter, so a stick
// resting near the edge of the dead zone does not chatter.
constexpr int StickEngage = 16384;
constexpr int StickRelease = 8192;

std::optional<Control> ButtonControl(PadButton button) {
    switch (button) {
        case PadButton::DpadLeft: return Control::Left;
        case PadButton::DpadRight: return Control::Right;
        case PadButton::DpadUp: return Control::Up;
        case PadButton::DpadDown: return Control::Down;
        case PadButton::A: return Control::Turn;
        case PadButton::B: return Control::Push;
        case PadButton::Start: return Control::Start;
        case PadButton::Back: return Control::Back;
        case PadButton::Y:
        case PadButton::Other: break;
    }
    return std::nullopt;
}

// Start is Enter without its typed character: it starts a game and leaves the
// intro and game-over screens as any key does.
uint16_t KeyOf(Control control) {
    switch (control) {
        case Control::Left: return VkLeft;
        case Control::Right: return VkRight;
        case Control::Up:
        case Control::Turn: return VkUp;
        case Control::Down:
        case Control::Push: return VkDown;
        case Control::Start: return VkEnter;
        case Control::Back: break;
    }
    return VkEscape;
}

// On the options A enters and B goes back, as Start and Back do on a menu.
Control OnScreen(Control control, InputScreen screen) {
    if (screen != InputScreen::Options) return control;
    if (control == Control::Turn) return Control::Start;
    if (control == Control::Push) return Control::Back;
    return control;
}

// Start and Back are menu buttons: held, they do not repeat (a held Escape
// would quit from the title it has just led to).
bool Repeats(Control control) { return control != Control::Start && control != Control::Back; }

// How far the stick leans towards a direction.
int Along(Control direction, int x, int y) {
    switch (direction) {
        case Control::Left: return -x;
        case Control::Right: return x;
        case Control::Up: return -y;
        default: return y;
    }
}

// The direction the stick points at: the axis it leans along most.
std::optional<Control> StickControl(int x, int y, std::optional<Control> held) {
    const int ax = std::abs(x), ay = std::abs(y);
    if (std::max(ax, ay) >= StickEngage) {
        if (ax >= ay) return x < 0 ? Control::Left : Control::Right;
        return y < 0 ? Control::Up : Control::Down;
    }
    if (held && Along(*held, x, y) >= StickRelease) return held;
    return std::nullopt;
}

// The letter `step` places on from `letter`; a letter not of the round starts it.
char StepLetter(char letter, int step) {
    const size_t at = NameLetters.find(letter);
    if (at == std::string_view::npos) return NameLetters.front();
    const auto count = static_cast<int>(NameLetters.size());
    return NameLetters[static_cast<size_t>((static_cast<int>(at) + step + count) % count)];
}

}  // namespace

Shortcut GamepadInput::Handle(const PadEvent& event, PadTime now, InputSink& sink) {
    using Kind = PadEvent::Kind;
    switch (event.kind) {
        case Kind::Removed:
            if (repeating_ && repeating_->source.pad == event.pad) repeating_.reset();
            std::erase_if(sticks_, [&](const Stick& s) { return s.pad == event.pad; });
            break;
        case Kind::ButtonDown:
            if (const auto control = ButtonControl(event.button)) {
                return Press({event.pad, event.button}, *control, now, sink);
            }
            break;
        case Kind::ButtonUp: Release({event.pad, event.button}); break;
        case Kind::StickX:
        case Kind::StickY: MoveStick(event, now, sink); break;
    }
    return Shortcut::None;
}

Shortcut GamepadInput::Press(Source source, Control control, PadTime now, InputSink& sink) {
    control = OnScreen(control, sink.Screen());
    // As on a keyboard, the newest key takes over the repeat.
    if (Repeats(control)) {
        repeating_ = Held{source, control, now + FirstRepeat, sink.Screen()};
    } else {
        repeating_.reset();
    }
    return Act(control, false, sink);
}

Shortcut GamepadInput::Act(Control control, bool repeat, InputSink& sink) {
    const InputScreen screen = sink.Screen();
    if (AsksBeforeLeaving(screen) && control == Control::Back) return Shortcut::AskToLeave;
    if (screen == InputScreen::NameEntry) {
        TypeName(control, sink);
        return Shortcut::None;
    }
    choosing_ = false;
    if (Holds(screen) && control == Control::Start) return Shortcut::Pause;
    if (!ReachesGame(screen, {.repeat = repeat})) return Shortcut::None;
    const uint16_t key = KeyOf(control);
    sink.FormKeyDown(key);
    if (key == VkEscape && !sink.Ended() && ReachesGame(screen, {.kind = KeyEvent::Kind::Typed}))
        sink.FormKeyPress(CharEscape);
    return Shortcut::None;
}

void GamepadInput::TypeName(Control control, InputSink& sink) {
    switch (control) {
        case Control::Up:
        case Control::Down: {
            const int step = control == Control::Up ? 1 : -1;
            if (!choosing_ || sink.NameTyped().empty())
                return TypeLetter(NameLetters.front(), sink);
            const char letter = StepLetter(sink.NameTyped().back(), step);
            sink.FormKeyPress(CharBackspace);
            return TypeLetter(letter, sink);
        }
        case Control::Right:
        case Control::Turn:
            if (!choosing_) return TypeLetter(NameLetters.front(), sink);
            choosing_ = false;
            return;
        case Control::Left:
        case Control::Push: choosing_ = false; return sink.FormKeyPress(CharBackspace);
        case Control::Start: choosing_ = false; return sink.FormKeyPress(CharEnter);
        case Control::Back: return;  // asked about first, by Act
    }
}

// A full name takes no more letters: then there is nothing to choose.
void GamepadInput::TypeLetter(char letter, InputSink& sink) {
    const size_t before = sink.NameTyped().size();
    sink.FormKeyPress(static_cast<uint8_t>(letter));
    choosing_ = sink.NameTyped().size() > before;
}

void GamepadInput::Release(Source source) {
    if (repeating_ && repeating_->source == source) repeating_.reset();
}

void GamepadInput::MoveStick(const PadEvent& event, PadTime now, InputSink& sink) {
    Stick& stick = StickOf(event.pad);
    (event.kind == PadEvent::Kind::StickX ? stick.x : stick.y) = event.value;
    const auto control = StickControl(stick.x, stick.y, stick.control);
    if (control == stick.control) return;
    stick.control = control;
    const Source source{event.pad, std::nullopt};
    Release(source);
    if (control) Press(source, *control, now, sink);
}

GamepadInput::Stick& GamepadInput::StickOf(int32_t pad) {
    const auto it = std::find_if(sticks_.begin(), sticks_.end(),
                                 [pad](const Stick& s) { return s.pad == pad; });
    if (it != sticks_.end()) return *it;
    return sticks_.emplace_back(Stick{.pad = pad});
}

void GamepadInput::Repeat(PadTime now, InputSink& sink) {
    if (!repeating_ || now < repeating_->due) return;
    // Down held as the field fills would type letters into the name entry.
    if (sink.Screen() != repeating_->screen) return repeating_.reset();
    repeating_->due += RepeatEvery;
    if (repeating_->due <= now) repeating_->due = now + RepeatEvery;
    Act(repeating_->control, true, sink);
}

std::optional<PadTime> GamepadInput::NextRepeat() const {
    if (!repeating_) return std::nullopt;
    return repeating_->due;
}

void GamepadInput::ReleaseAll() {
    repeating_.reset();
    // The sticks must lean anew before they press again.
    for (Stick& stick : sticks_) stick = Stick{.pad = stick.pad};
}

}  // namespace tinsel
