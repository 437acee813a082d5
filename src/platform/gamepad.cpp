#include "platform/gamepad.h"

#include <algorithm>
#include <cstdlib>

namespace tinsel {

namespace {

constexpr uint16_t VkEnter = 13, VkEscape = 27, VkLeft = 37, VkUp = 38, VkRight = 39,
                   VkDown = 40;
constexpr uint8_t CharEscape = 27;

// The stick engages past half way and lets go under a quarter, so a stick
// resting near the edge of the dead zone does not chatter.
constexpr int StickEngage = 16384;
constexpr int StickRelease = 8192;

// Start is Enter without its typed character: it starts a game and leaves the
// intro and game-over screens as any key does, moves nothing in play, and
// cannot end the name entry, which stays the keyboard's.
std::optional<uint16_t> ButtonKey(PadButton button) {
    switch (button) {
        case PadButton::DpadLeft: return VkLeft;
        case PadButton::DpadRight: return VkRight;
        case PadButton::DpadUp: case PadButton::A: return VkUp;
        case PadButton::DpadDown: case PadButton::B: return VkDown;
        case PadButton::Start: return VkEnter;
        case PadButton::Back: return VkEscape;
        case PadButton::Other: break;
    }
    return std::nullopt;
}

// Start and Back are menu buttons: held, they do not repeat (a held Escape
// would quit from the title it has just led to).
bool Repeats(PadButton button) { return button != PadButton::Start && button != PadButton::Back; }

// How far the stick leans towards an arrow's direction.
int Along(uint16_t key, int x, int y) {
    switch (key) {
        case VkLeft: return -x;
        case VkRight: return x;
        case VkUp: return -y;
        default: return y;
    }
}

// The arrow the stick points at: the axis it leans along most.
std::optional<uint16_t> StickKey(int x, int y, std::optional<uint16_t> held) {
    const int ax = std::abs(x), ay = std::abs(y);
    if (std::max(ax, ay) >= StickEngage) {
        if (ax >= ay) return x < 0 ? VkLeft : VkRight;
        return y < 0 ? VkUp : VkDown;
    }
    if (held && Along(*held, x, y) >= StickRelease) return held;
    return std::nullopt;
}

}  // namespace

void GamepadInput::Handle(const PadEvent& event, PadTime now, InputSink& sink) {
    using Kind = PadEvent::Kind;
    switch (event.kind) {
        case Kind::Removed:
            if (repeating_ && repeating_->source.pad == event.pad) repeating_.reset();
            std::erase_if(sticks_, [&](const Stick& s) { return s.pad == event.pad; });
            break;
        case Kind::ButtonDown:
            if (const auto key = ButtonKey(event.button)) {
                Press({event.pad, event.button}, *key, Repeats(event.button), now, sink);
            }
            break;
        case Kind::ButtonUp: Release({event.pad, event.button}); break;
        case Kind::StickX: case Kind::StickY: MoveStick(event, now, sink); break;
    }
}

void GamepadInput::Press(Source source, uint16_t key, bool repeats, PadTime now,
                         InputSink& sink) {
    sink.FormKeyDown(key);
    if (key == VkEscape && !sink.Ended()) sink.FormKeyPress(CharEscape);
    // As on a keyboard, the newest key takes over the repeat.
    if (repeats) {
        repeating_ = Held{source, key, now + FirstRepeat};
    } else {
        repeating_.reset();
    }
}

void GamepadInput::Release(Source source) {
    if (repeating_ && repeating_->source == source) repeating_.reset();
}

void GamepadInput::MoveStick(const PadEvent& event, PadTime now, InputSink& sink) {
    Stick& stick = StickOf(event.pad);
    (event.kind == PadEvent::Kind::StickX ? stick.x : stick.y) = event.value;
    const auto key = StickKey(stick.x, stick.y, stick.key);
    if (key == stick.key) return;
    stick.key = key;
    const Source source{event.pad, std::nullopt};
    Release(source);
    if (key) Press(source, *key, true, now, sink);
}

GamepadInput::Stick& GamepadInput::StickOf(int32_t pad) {
    const auto it = std::find_if(sticks_.begin(), sticks_.end(),
                                 [pad](const Stick& s) { return s.pad == pad; });
    if (it != sticks_.end()) return *it;
    return sticks_.emplace_back(Stick{.pad = pad});
}

void GamepadInput::Repeat(PadTime now, InputSink& sink) {
    if (!repeating_ || now < repeating_->due) return;
    sink.FormKeyDown(repeating_->key);
    repeating_->due += RepeatEvery;
    if (repeating_->due <= now) repeating_->due = now + RepeatEvery;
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
