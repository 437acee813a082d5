// Game controllers as the game hears them: the same key-downs a keyboard
// sends, repeats included, on a clock the test moves by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/gamepad.h"
#include "recording_sink.h"

namespace tinsel {
namespace {

using Kind = PadEvent::Kind;

// An event at a time, or, without one, the platform asking for due repeats.
struct Step {
    // Milliseconds on the test's own clock, turned into a PadTime by Feed. No real time passes, so
    // a case can jump from 0 to 2000 at once.
    int at;
    std::optional<PadEvent> event;
};

// The helpers default to pad 0, so a case names a pad just where it matters which one sent the
// event.
Step Press(int at, PadButton button, int32_t pad = 0) {
    return {at, PadEvent{.kind = Kind::ButtonDown, .pad = pad, .button = button}};
}
Step Release(int at, PadButton button, int32_t pad = 0) {
    return {at, PadEvent{.kind = Kind::ButtonUp, .pad = pad, .button = button}};
}
// Positive values lean right: 30000 is expected to give "down 39", -30000 to give "down 37".
Step StickX(int at, int16_t value, int32_t pad = 0) {
    return {at, PadEvent{.kind = Kind::StickX, .pad = pad, .value = value}};
}
// Positive values lean down, so 20000 is expected to give "down 40" and -20000 "down 38".
Step StickY(int at, int16_t value, int32_t pad = 0) {
    return {at, PadEvent{.kind = Kind::StickY, .pad = pad, .value = value}};
}
Step Unplug(int at, int32_t pad) { return {at, PadEvent{.kind = Kind::Removed, .pad = pad}}; }
Step Poll(int at) { return {at, std::nullopt}; }

// Returns the platform's shortcuts the events asked for.
std::vector<Shortcut> Feed(GamepadInput& pads, const std::vector<Step>& steps,
                           RecordingSink& sink) {
    // Shortcut::None is left out, so an empty result means that no event asked for anything, and
    // positions in it do not match positions in the steps.
    std::vector<Shortcut> asked;
    for (const Step& step : steps) {
        // Repeats go out when the platform polls through Repeat, while a press is told at once
        // through Handle. A case that expects a repeat therefore needs a Poll at or after the due
        // time.
        if (!step.event) {
            pads.Repeat(PadTime(step.at), sink);
        } else if (const auto shortcut = pads.Handle(*step.event, PadTime(step.at), sink);
                   shortcut != Shortcut::None) {
            asked.push_back(shortcut);
        }
    }
    return asked;
}

struct PadCase {
    const char* name;
    std::vector<Step> steps;
    // The sink's whole log in order: "down N" is a key-down with its Windows key code, "press N" a
    // typed character. Since the entire log is compared, an extra entry fails a case just as a
    // lacking one does.
    std::vector<std::string> told;
};

TEST(GamepadInput, ButtonsAreTheGamesKeys) {
    using enum PadButton;
    // The sink keeps the screen it starts with here. Back is both a key-down and a typed character
    // on it, whereas in play it asks to leave and the log stays empty.
    const PadCase cases[] = {
        {"d-pad",
         {Press(0, DpadLeft), Press(1, DpadRight), Press(2, DpadUp), Press(3, DpadDown)},
         {"down 37", "down 39", "down 38", "down 40"}},
        {"a turns, b moves down", {Press(0, A), Press(1, B)}, {"down 38", "down 40"}},
        {"start is enter without typing", {Press(0, Start)}, {"down 13"}},
        {"back is escape, typed too", {Press(0, Back)}, {"down 27", "press 27"}},
        {"y and other buttons say nothing", {Press(0, Y), Press(1, Other), Poll(1000)}, {}},
        {"a release says nothing", {Press(0, A), Release(10, A)}, {"down 38"}},
    };
    for (const PadCase& c : cases) {
        GamepadInput pads;
        RecordingSink sink;
        Feed(pads, c.steps, sink);
        EXPECT_EQ(sink.log, c.told) << c.name;
    }
}

TEST(GamepadInput, HeldDirectionsRepeatInPlayLikeAKeyboard) {
    using enum PadButton;
    // The press itself and one repeat, for the cases where something that happens to another pad
    // must leave the hold alone.
    const std::vector<std::string> two = {"down 40", "down 40"};
    // The first repeat is due 400 ms after the press and the next 33 ms after the last one sent.
    // In the late case the poll at 2000 sends a single repeat and sets the next for 2033, so 2001
    // is silent. In the takeover case the key pressed at 100 is due at 500, so 450 is silent, and
    // releasing the older key at 510 does not disturb the repeat at 533.
    const PadCase cases[] = {
        {"first repeat at 400 ms, then every 33 ms",
         {Press(0, DpadDown), Poll(399), Poll(400), Poll(432), Poll(433), Poll(466)},
         {"down 40", "down 40", "down 40", "down 40"}},
        {"a late poll sends one repeat, not the missed ones",
         {Press(0, B), Poll(2000), Poll(2001), Poll(2033)},
         {"down 40", "down 40", "down 40"}},
        {"a release stops the repeat",
         {Press(0, DpadDown), Release(399, DpadDown), Poll(1000)},
         {"down 40"}},
        {"releasing the other pad's same button does not",
         {Press(0, B), Release(10, B, 1), Poll(400)},
         two},
        {"the newest key takes the repeat over",
         {Press(0, DpadLeft), Press(100, DpadRight), Poll(450), Poll(500), Release(510, DpadLeft),
          Poll(533)},
         {"down 37", "down 39", "down 39", "down 39"}},
        {"back asks first, and does not repeat", {Press(0, Back), Poll(2000)}, {}},
        {"a menu button ends the repeat of a held arrow",
         {Press(0, DpadLeft), Press(10, Start), Poll(1000)},
         {"down 37"}},
        {"unplugging a pad ends its repeat",
         {Press(0, B, 3), Unplug(10, 3), Poll(1000)},
         {"down 40"}},
        {"unplugging another pad does not", {Press(0, B, 3), Unplug(10, 4), Poll(400)}, two},
    };
    for (const PadCase& c : cases) {
        GamepadInput pads;
        RecordingSink sink;
        sink.screen = InputScreen::Play;
        Feed(pads, c.steps, sink);
        EXPECT_EQ(sink.log, c.told) << c.name;
    }
}

TEST(GamepadInput, TheStickIsTheArrowItLeansTowards) {
    // The thresholds are fractions of the 16-bit range: a lean presses from 16384, half way, and
    // lets go below 8192, a quarter. The gap between them keeps a stick that trembles near one
    // limit from pressing over and over. With two pads, the later lean at 10 owns the repeat, due
    // at 410, so centring the first pad's stick at 20 does not end it.
    const PadCase cases[] = {
        {"inside the dead zone nothing", {StickX(0, 16000), StickY(1, -16000), Poll(1000)}, {}},
        {"past half way it presses once and repeats",
         {StickX(0, 16384), StickX(10, 30000), Poll(400)},
         {"down 39", "down 39"}},
        {"it holds until under a quarter",
         {StickX(0, -30000), StickX(10, -8192), Poll(400), StickX(410, -8191), Poll(1000)},
         {"down 37", "down 37"}},
        {"up and down",
         {StickY(0, -20000), StickY(10, 0), StickY(20, 20000)},
         {"down 38", "down 40"}},
        {"a diagonal goes by the larger lean",
         {StickX(0, 20000), StickY(10, 25000), StickX(20, 30000)},
         {"down 39", "down 40", "down 39"}},
        {"straight across to the other side",
         {StickX(0, -30000), StickX(10, 30000)},
         {"down 37", "down 39"}},
        {"each pad has its own stick",
         {StickX(0, 30000, 1), StickY(10, 30000, 2), StickX(20, 0, 1), Poll(410)},
         {"down 39", "down 40", "down 40"}},
        {"letting go of the stick stops its repeat",
         {StickX(0, 30000), StickX(10, 0), Poll(1000)},
         {"down 39"}},
    };
    for (const PadCase& c : cases) {
        // Holds and leans are state inside GamepadInput, so a new one per case keeps a direction
        // left held by one case from repeating into the next.
        GamepadInput pads;
        RecordingSink sink;
        sink.screen = InputScreen::Play;
        Feed(pads, c.steps, sink);
        EXPECT_EQ(sink.log, c.told) << c.name;
    }
}

// The options walk as play moves: held directions repeat; their other
// buttons are Return and Escape, once each, with nothing typed.
TEST(GamepadInput, OnTheOptionsThePadMovesEntersAndGoesBack) {
    using enum PadButton;
    // One press and two repeats, at 400 and 433 ms. In the stick case -8192 at 410 still holds, so
    // 433 repeats, and -8191 at 440 lets go before the poll at 1000.
    const std::vector<std::string> three = {"down 38", "down 38", "down 38"};
    const PadCase cases[] = {
        {"d-pad",
         {Press(0, DpadLeft), Press(1, DpadRight), Press(2, DpadUp), Press(3, DpadDown)},
         {"down 37", "down 39", "down 38", "down 40"}},
        {"a and start are return, b and back escape",
         {Press(0, A), Press(1, Start), Press(2, B), Press(3, Back)},
         {"down 13", "down 13", "down 27", "down 27"}},
        {"y and other buttons say nothing", {Press(0, Y), Press(1, Other), Poll(1000)}, {}},
        {"a held d-pad repeats at 400 ms, then every 33 ms",
         {Press(0, DpadUp), Poll(399), Poll(400), Poll(432), Poll(433), Release(450, DpadUp),
          Poll(1000)},
         three},
        {"a held stick repeats the same, until under a quarter",
         {StickY(0, -30000), Poll(399), Poll(400), StickY(410, -8192), Poll(433),
          StickY(440, -8191), Poll(1000)},
         three},
        {"a held a does not repeat", {Press(0, A), Poll(400), Poll(2000)}, {"down 13"}},
        {"a held b does not repeat", {Press(0, B), Poll(400), Poll(2000)}, {"down 27"}},
        {"a held back does not repeat", {Press(0, Back), Poll(400), Poll(2000)}, {"down 27"}},
        {"return ends the repeat of a held arrow",
         {Press(0, DpadDown), Press(10, A), Poll(1000)},
         {"down 40", "down 13"}},
    };
    for (const PadCase& c : cases) {
        GamepadInput pads;
        RecordingSink sink;
        sink.screen = InputScreen::Options;
        // Start and Back ask for shortcuts in play but are plain keys here, so the list of
        // shortcuts has to stay empty in all these cases.
        EXPECT_EQ(Feed(pads, c.steps, sink), std::vector<Shortcut>{}) << c.name;
        EXPECT_EQ(sink.log, c.told) << c.name;
    }
}

TEST(GamepadInput, StartPausesAGameAndHeldButtonsSkipNoScreen) {
    GamepadInput pads;
    RecordingSink sink;
    const PadEvent start{.kind = Kind::ButtonDown, .button = PadButton::Start};
    EXPECT_EQ(pads.Handle(start, PadTime(0), sink), Shortcut::None);  // on the title, a key
    sink.screen = InputScreen::Play;
    // The same event is now a shortcut and leaves no "down 13" behind; the log checked at the end
    // holds just the one from the title.
    EXPECT_EQ(pads.Handle(start, PadTime(10), sink), Shortcut::Pause);
    // B held through the game's end: the game-over screen stays.
    sink.screen = InputScreen::Menu;
    // The button's repeats would be due at 420 and 453, and the stick's at 860, before the last
    // poll. None may come through on this screen, so the two "down 40" entries are the two
    // presses.
    Feed(pads, {Press(20, PadButton::B), Poll(420), Poll(453), StickY(460, 30000), Poll(900)},
         sink);
    EXPECT_EQ(sink.log, (std::vector<std::string>{"down 13", "down 40", "down 40"}));
}

// Back is Escape where nothing is lost; in a game or the name entry it asks first.
TEST(GamepadInput, BackAsksBeforeLeavingAGameOrANameEntry) {
    const PadEvent back{.kind = Kind::ButtonDown, .button = PadButton::Back};
    const struct {
        InputScreen screen;
        Shortcut shortcut;
        std::vector<std::string> told;
    } cases[] = {
        {InputScreen::Menu, Shortcut::None, {"down 27", "press 27"}},
        {InputScreen::Play, Shortcut::AskToLeave, {}},
        {InputScreen::NameEntry, Shortcut::AskToLeave, {}},
        {InputScreen::Options, Shortcut::None, {"down 27"}},
    };
    // Handle is called directly because Feed drops Shortcut::None, which half of these cases
    // expect.
    for (const auto& c : cases) {
        GamepadInput pads;
        RecordingSink sink;
        sink.screen = c.screen;
        EXPECT_EQ(pads.Handle(back, PadTime(0), sink), c.shortcut);
        EXPECT_EQ(sink.log, c.told);
    }
}

TEST(GamepadInput, AHeldButtonDoesNotRepeatIntoTheNextScreen) {
    // The pairs include play and the options, which both let a held direction repeat. Changing
    // between them must end the hold all the same, so it is the change of screen that counts and
    // not whether the new screen takes repeats.
    const struct {
        const char* name;
        InputScreen from, to;
    } cases[] = {
        // The field fills while down is held: the name entry gets no letter of it.
        {"play to the name entry", InputScreen::Play, InputScreen::NameEntry},
        {"play to the options", InputScreen::Play, InputScreen::Options},
        {"the options back to the paused game", InputScreen::Options, InputScreen::Play},
        {"the options back to the title", InputScreen::Options, InputScreen::Menu},
    };
    for (const auto& c : cases) {
        GamepadInput pads;
        RecordingSink sink;
        sink.screen = c.from;
        // The press and the repeat at 400 make up the two expected entries; the next repeat would
        // fall due at 433, just after the screen changes.
        Feed(pads, {Press(0, PadButton::DpadDown), Poll(400)}, sink);
        sink.screen = c.to;
        Feed(pads, {Poll(433), Poll(466), Poll(1000)}, sink);
        EXPECT_EQ(sink.log, (std::vector<std::string>{"down 40", "down 40"})) << c.name;
        // The repeat is dropped, not put off: with nothing due, the platform has no reason to
        // wake, and going back to the first screen cannot revive the hold.
        EXPECT_EQ(pads.NextRepeat(), std::nullopt) << c.name;
    }
}

TEST(GamepadInput, NextRepeatTellsThePlatformWhenToWake) {
    GamepadInput pads;
    RecordingSink sink;
    EXPECT_EQ(pads.NextRepeat(), std::nullopt);
    Feed(pads, {Press(100, PadButton::DpadLeft)}, sink);
    // 100 + 400: the wait is counted from the press. After the repeat sent at 500, the next is due
    // at 533.
    EXPECT_EQ(pads.NextRepeat(), PadTime(500));
    Feed(pads, {Poll(500)}, sink);
    EXPECT_EQ(pads.NextRepeat(), PadTime(533));
    Feed(pads, {Release(510, PadButton::DpadLeft)}, sink);
    EXPECT_EQ(pads.NextRepeat(), std::nullopt);
}

TEST(GamepadInput, ReleaseAllForgetsButtonsAndSticks) {
    GamepadInput pads;
    RecordingSink sink;
    Feed(pads, {Press(0, PadButton::DpadDown), StickX(10, 30000)}, sink);
    pads.ReleaseAll();
    Feed(pads, {Poll(2000)}, sink);
    EXPECT_EQ(pads.NextRepeat(), std::nullopt);
    // A stick still leaning when the window comes back presses anew on its next move.
    Feed(pads, {StickX(3000, 31000)}, sink);
    // The third entry is there because ReleaseAll forgot the lean. Had it been remembered, going
    // from 30000 to 31000 would be the same held direction and say nothing.
    EXPECT_EQ(sink.log, (std::vector<std::string>{"down 40", "down 39", "down 39"}));
}

}  // namespace
}  // namespace tinsel
