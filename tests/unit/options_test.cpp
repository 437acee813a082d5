// The options screen without SDL: what each key does on each line to the
// settings, the pages, the game's switches, the key rebinding's refusals and
// swaps, and the question before the defaults.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/options/options.h"

namespace tinsel {
namespace {

// Puts the menu straight on a line, without the key presses that would lead there. Lines declared
// at or after KeyLeft also get the Keys page; for earlier ones the menu keeps its starting page.
// The order of the OptionLine enum therefore matters here.
OptionsMenu FocusedOn(OptionLine line) {
    OptionsMenu menu;
    menu.focus = line;
    if (line >= OptionLine::KeyLeft) menu.page = OptionsPage::Keys;
    return menu;
}

// Starts from default settings and applies one change, so a case names just the fields that differ
// and follows the defaults for the rest.
Settings With(const std::function<void(Settings&)>& change) {
    Settings s;
    change(s);
    return s;
}

// Each case folds its keys through Press: the settings that one press returns go into the next,
// while the menu keeps the focus and any open question between them.
TEST(Options, EachKeyOnEachLineGivesItsSettings) {
    struct Case {
        const char* name;
        Settings before;
        OptionLine line;
        std::vector<OptionKey> keys;
        Settings after;
    };
    using K = OptionKey;
    // The cases lean on these defaults: both volumes at 100, full screen on, and the hold in the
    // background on. Changing a default changes what several rows expect.
    const Settings defaults;
    // Volumes move in steps of 10 and stop at 0 and 100. A value between steps goes to the nearest
    // step in the direction pressed: 95 becomes 90 on Left and 100 on Right, not 85 or 105.
    const std::vector<Case> cases = {
        {"music down twice",
         defaults,
         OptionLine::MusicVolume,
         {K::Left, K::Left},
         With([](Settings& s) { s.musicVolume = 80; })},
        {"music stops at silence",
         With([](Settings& s) { s.musicVolume = 10; }),
         OptionLine::MusicVolume,
         {K::Left, K::Left},
         With([](Settings& s) { s.musicVolume = 0; })},
        {"music stops at full", defaults, OptionLine::MusicVolume, {K::Right}, defaults},
        {"a volume off the steps joins them downwards",
         With([](Settings& s) { s.effectVolume = 95; }),
         OptionLine::EffectVolume,
         {K::Left},
         With([](Settings& s) { s.effectVolume = 90; })},
        {"and upwards",
         With([](Settings& s) { s.effectVolume = 95; }),
         OptionLine::EffectVolume,
         {K::Right},
         defaults},
        {"effects up from nothing",
         With([](Settings& s) { s.effectVolume = 0; }),
         OptionLine::EffectVolume,
         {K::Right},
         With([](Settings& s) { s.effectVolume = 10; })},
        {"return on a volume changes nothing",
         defaults,
         OptionLine::MusicVolume,
         {K::Enter},
         defaults},
        {"full screen off", defaults, OptionLine::Fullscreen, {K::Right}, With([](Settings& s) {
             // A line with two states flips on Left, Right or Enter alike, so one press turns it
             // off and any second one brings it back.
             s.fullscreen = false;
         })},
        {"full screen off and on", defaults, OptionLine::Fullscreen, {K::Left, K::Enter}, defaults},
        {"scaling on", defaults, OptionLine::Scaling, {K::Right}, With([](Settings& s) {
             // Scaling is a ring of three: Right goes from the default to Sharp, then Smooth, then
             // the default again.
             s.scaling = Scaling::Sharp;
         })},
        {"scaling back round", defaults, OptionLine::Scaling, {K::Left}, With([](Settings& s) {
             // One step Left from the default wraps to the ring's other end, the value that Right
             // reaches in two steps.
             s.scaling = Scaling::Smooth;
         })},
        {"scaling all the way round",
         defaults,
         OptionLine::Scaling,
         {K::Right, K::Right, K::Right},
         defaults},
        {"no hold in the background",
         defaults,
         OptionLine::Background,
         {K::Left},
         With([](Settings& s) { s.pauseOnFocusLoss = false; })},
        {"left and right leave a key alone",
         defaults,
         OptionLine::KeyTurn,
         {K::Left, K::Right},
         defaults},
        {"back leaves everything", defaults, OptionLine::Fullscreen, {K::Back}, defaults},
        {"defaults after the question",
         With([](Settings& s) {
             // The first Enter only asks and the second one confirms. The reset takes back the
             // volume, the screen mode and the keys but keeps the soundfont, which is why the
             // expected settings still carry it. In the last row Left answers no, so the Enter
             // after it asks afresh instead of resetting.
             s.musicVolume = 30;
             s.fullscreen = false;
             s.keys[0] = "A";
             s.soundfont = "/fonts/mine.sf2";
         }),
         OptionLine::Defaults,
         {K::Enter, K::Enter},
         With([](Settings& s) { s.soundfont = "/fonts/mine.sf2"; })},
        {"defaults refused",
         With([](Settings& s) { s.musicVolume = 30; }),
         OptionLine::Defaults,
         {K::Enter, K::Back},
         With([](Settings& s) { s.musicVolume = 30; })},
        {"any other key is no",
         With([](Settings& s) { s.musicVolume = 30; }),
         OptionLine::Defaults,
         {K::Enter, K::Left, K::Enter},
         With([](Settings& s) { s.musicVolume = 30; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsMenu menu = FocusedOn(c.line);
        Settings s = c.before;
        for (const OptionKey key : c.keys) s = Press(menu, s, key);
        // Compares whole settings, so a press that also touched an unrelated field fails here.
        EXPECT_EQ(s, c.after);
    }
}

// Walks down through the page once and then one step up, which covers the wrap at both ends.
TEST(Options, UpAndDownVisitEveryLineOfThePageAndWrap) {
    for (const OptionsPage page : {OptionsPage::Lines, OptionsPage::Keys}) {
        const auto lines = PageLines(page);
        OptionsMenu menu = FocusedOn(lines.front());
        const Settings s;
        // The count runs up to and including the size, so the last step expects index 0. With five
        // lines the expected indices are 1, 2, 3, 4, 0.
        for (size_t i = 1; i <= lines.size(); ++i) {
            EXPECT_EQ(Press(menu, s, OptionKey::Down), s);
            EXPECT_EQ(menu.focus, lines[i % lines.size()]);
        }
        // The walk has ended on the first line, so a single Up has to land on the last.
        Press(menu, s, OptionKey::Up);
        EXPECT_EQ(menu.focus, lines.back());
        EXPECT_EQ(menu.page, page);
    }
}

// Back from the keys page puts the focus on the line that opened it, not on the top of the list.
// Only a second Back, pressed on the main page, sets closed.
TEST(Options, ReturnEntersAPageAndEscapeGoesBackOneLevel) {
    OptionsMenu menu = FocusedOn(OptionLine::Keys);
    const Settings s;
    Press(menu, s, OptionKey::Enter);
    EXPECT_EQ(menu.page, OptionsPage::Keys);
    EXPECT_EQ(menu.focus, OptionLine::KeyLeft);
    Press(menu, s, OptionKey::Back);
    EXPECT_EQ(menu.page, OptionsPage::Lines);
    EXPECT_EQ(menu.focus, OptionLine::Keys);
    EXPECT_FALSE(menu.closed);
    Press(menu, s, OptionKey::Back);
    EXPECT_TRUE(menu.closed);
}

// "m" and "s" switch in play only, and only with sound; the line says why not.
TEST(Options, TheSwitchesAreThrownWhereTheGameThrowsThem) {
    const SoundSwitches inPlay{.audio = true, .switchable = true, .musicOn = true, .soundOn = true};
    const struct {
        const char* name;
        SoundSwitches switches;
        OptionLine line;
        OptionKey key;
        // Empty when the press throws nothing; the reason is then found in said.
        std::optional<SoundSwitch> thrown;
        std::string said;
    } cases[] = {
        {"music in play", inPlay, OptionLine::Music, OptionKey::Left, SoundSwitch::Music, ""},
        {"sound in play", inPlay, OptionLine::Sound, OptionKey::Enter, SoundSwitch::Sound, ""},
        {"on the title", Unswitchable(inPlay), OptionLine::Music, OptionKey::Right, std::nullopt,
         "switched in a game, from its pause"},
        {"without sound", SoundSwitches{}, OptionLine::Sound, OptionKey::Right, std::nullopt,
         "this run has no sound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsMenu menu = FocusedOn(c.line);
        // Press reads the sound state from the menu, so it has to be in place before the key.
        menu.switches = c.switches;
        // Music and sound on or off are not settings. Press hands the request over in menu.thrown
        // and returns the settings as they came.
        EXPECT_EQ(Press(menu, Settings{}, c.key), Settings{});
        EXPECT_EQ(menu.thrown, c.thrown);
        EXPECT_EQ(menu.said, c.said);
    }
}

TEST(Options, PadPageOpensAndBackReturnsToTheLines) {
    OptionsMenu menu = FocusedOn(OptionLine::Pad);
    const Settings s;
    Press(menu, s, OptionKey::Enter);
    EXPECT_EQ(menu.page, OptionsPage::Pad);
    // Left has nothing to change on this page.
    EXPECT_EQ(Press(menu, s, OptionKey::Left), s);
    Press(menu, s, OptionKey::Back);
    EXPECT_EQ(menu.page, OptionsPage::Lines);
    EXPECT_FALSE(menu.closed);
    EXPECT_FALSE(PadButtonLines().empty());
}

// Rebinding takes two calls: Press with Enter on a key line starts the wait, then Bind receives
// the name of the key pressed. A binding, a swap or Escape ends the wait; a refusal leaves the
// keys alone and goes on waiting.
TEST(Options, RebindingBindsSwapsRefusesAndCancels) {
    struct Case {
        const char* name;
        OptionLine line;
        std::vector<std::string> pressed;
        std::array<std::string, ActionCount> keys;  // left, right, down, turn, pause
        bool stillWaiting;
        // Holds the outcome of the last key alone: F11 followed by S ends with an empty text, as
        // the successful binding clears the refusal.
        std::string said;
    };
    // A key already in use is exchanged, so no action is left without one and no two share one.
    // Giving Down to turn, which had Up, moves Up to down; giving P to down leaves pause with
    // Down.
    const std::vector<Case> cases = {
        {"a free key", OptionLine::KeyLeft, {"A"}, {"A", "Right", "Down", "Up", "P"}, false, ""},
        {"the key it has",
         OptionLine::KeyLeft,
         {"Left"},
         {"Left", "Right", "Down", "Up", "P"},
         false,
         ""},
        {"another action's key swaps",
         OptionLine::KeyTurn,
         {"Down"},
         {"Left", "Right", "Up", "Down", "P"},
         false,
         "swapped with the key that had it"},
        {"escape cancels",
         OptionLine::KeyRight,
         {"Escape"},
         {"Left", "Right", "Down", "Up", "P"},
         false,
         ""},
        {"return is refused",
         OptionLine::KeyDown,
         {"Return"},
         {"Left", "Right", "Down", "Up", "P"},
         true,
         "return is kept for choosing, press another"},
        {"keypad enter too",
         OptionLine::KeyDown,
         {"Keypad Enter"},
         {"Left", "Right", "Down", "Up", "P"},
         true,
         "return is kept for choosing, press another"},
        {"f11",
         OptionLine::KeyDown,
         {"F11"},
         {"Left", "Right", "Down", "Up", "P"},
         true,
         "f11 is kept for full screen, press another"},
        {"the pause key",
         OptionLine::KeyPause,
         {"Space"},
         {"Left", "Right", "Down", "Up", "Space"},
         false,
         ""},
        {"the pause key's own swaps",
         OptionLine::KeyDown,
         {"P"},
         {"Left", "Right", "P", "Up", "Down"},
         false,
         "swapped with the key that had it"},
        {"alt, the first of alt+enter",
         OptionLine::KeyDown,
         {"Left Alt"},
         {"Left", "Right", "Down", "Up", "P"},
         true,
         "alt is kept for alt+enter, press another"},
        {"the options' keys",
         OptionLine::KeyDown,
         {"O"},
         {"Left", "Right", "Down", "Up", "P"},
         true,
         "o opens the options, press another"},
        {"f1",
         OptionLine::KeyDown,
         {"F1"},
         {"Left", "Right", "Down", "Up", "P"},
         true,
         "f1 opens the options, press another"},
        {"a key without a name",
         OptionLine::KeyDown,
         {""},
         {"Left", "Right", "Down", "Up", "P"},
         true,
         "that key has no name, press another"},
        {"refused, then bound",
         OptionLine::KeyDown,
         {"F11", "S"},
         {"Left", "Right", "S", "Up", "P"},
         false,
         ""},
        {"refused, then cancelled",
         OptionLine::KeyDown,
         {"O", "Escape"},
         {"Left", "Right", "Down", "Up", "P"},
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsMenu menu = FocusedOn(c.line);
        Settings s = Press(menu, Settings{}, OptionKey::Enter);
        EXPECT_TRUE(menu.rebinding);
        // While it waits, the screen's own keys are keys to bind, not moves.
        EXPECT_EQ(Press(menu, s, OptionKey::Down), s);
        EXPECT_EQ(menu.focus, c.line);
        // Settings are carried from key to key, so the rows with two keys show that the wait
        // survives a refusal.
        for (const std::string& key : c.pressed) s = Bind(menu, s, key);
        EXPECT_EQ(s.keys, c.keys);
        EXPECT_EQ(menu.rebinding, c.stillWaiting);
        EXPECT_EQ(menu.said, c.said);
        // Escape during the wait cancels the rebinding and goes no further; the screen stays open.
        EXPECT_FALSE(menu.closed);
    }
}

TEST(Options, BindWaitsForReturnOnAKeyLine) {
    OptionsMenu menu = FocusedOn(OptionLine::KeyLeft);
    // No Enter came first, so the menu is not waiting and the key is ignored.
    EXPECT_EQ(Bind(menu, Settings{}, "A"), Settings{});
    menu.focus = OptionLine::MusicVolume;
    // Set by hand to reach a state that Enter does not produce. A volume line has no entry in the
    // keys array, so Bind has to leave the settings alone even while waiting.
    menu.rebinding = true;  // never on a line without an action
    EXPECT_EQ(Bind(menu, Settings{}, "A"), Settings{});
}

// Values are shown in lower case, so the stored names "Keypad 8" and "P" appear as "keypad 8" and
// "p". Lines that open a page or ask a question have an empty value.
TEST(Options, LinesShowTheirValues) {
    const Settings shown = With([](Settings& s) {
        s.musicVolume = 70;
        s.fullscreen = false;
        s.scaling = Scaling::Smooth;
        // The keys array is indexed by Action, in the order left, right, down, turn, pause.
        s.keys[static_cast<size_t>(Action::Turn)] = "Keypad 8";
    });
    // Music and sound get opposite states, so a mix-up of the two lines would show.
    const SoundSwitches switches{.audio = true, .musicOn = false, .soundOn = true};
    struct Case {
        OptionLine line;
        std::string label, value;
    };
    const std::vector<Case> cases = {
        {OptionLine::MusicVolume, "music volume", "70"},
        {OptionLine::EffectVolume, "effects volume", "100"},
        {OptionLine::Music, "music", "off"},
        {OptionLine::Sound, "sound", "on"},
        {OptionLine::Fullscreen, "full screen", "off"},
        {OptionLine::Scaling, "scaling", "smooth"},
        {OptionLine::Background, "hold in background", "on"},
        {OptionLine::KeyTurn, "turn key", "keypad 8"},
        {OptionLine::KeyPause, "pause key", "p"},
        {OptionLine::Keys, "keys", ""},
        {OptionLine::Defaults, "defaults", ""},
    };
    for (const Case& c : cases) {
        const OptionText text = LineText(c.line, shown, switches);
        EXPECT_EQ(text.label, c.label);
        EXPECT_EQ(text.value, c.value);
    }
}

}  // namespace
}  // namespace tinsel
