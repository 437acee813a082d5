// The keyboard as the game hears it: Windows key codes for keys that go down,
// Windows-1252 codes for what they type.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/input/input_filter.h"
#include "platform/input/keymap.h"
#include "platform/sdl/input.h"
#include "platform/sdl/key_codes.h"
#include "platform/input/virtual_keys.h"
#include "recording_sink.h"

namespace tinsel {
namespace {

// A key is named twice: the keycode is what the layout puts on the key, the scancode is where the
// key sits on the board. The two can disagree, and VirtualKey needs both to choose a code.
struct KeyCase {
    SDL_Keycode key;
    SDL_Scancode scancode;
    uint16_t vk;
};

TEST(VirtualKey, NamedKeysAndTheUsLayout) {
    // Left and right Shift, Ctrl and Alt share the codes 16, 17 and 18, and both Enter keys are
    // 13, so the game cannot tell the sides apart. The two Windows keys, 91 and 92, do stay
    // distinct, as do the keypad digits from those of the top row: 96 against 48 for zero.
    const KeyCase cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 65},
        {SDLK_m, SDL_SCANCODE_M, 77},
        {SDLK_z, SDL_SCANCODE_Z, 90},
        {SDLK_0, SDL_SCANCODE_0, 48},
        {SDLK_1, SDL_SCANCODE_1, 49},
        {SDLK_9, SDL_SCANCODE_9, 57},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_RALT, SDL_SCANCODE_RALT, 18},
        {SDLK_MODE, SDL_SCANCODE_RALT, 18},  // AltGr on X11
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_END, SDL_SCANCODE_END, 35},
        {SDLK_HOME, SDL_SCANCODE_HOME, 36},
        {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 44},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, 91},
        {SDLK_RGUI, SDL_SCANCODE_RGUI, 92},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 93},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, 97},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144},
        {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 145},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(VirtualKey(c.key, c.scancode), c.vk) << "scancode " << c.scancode;
    }
}

TEST(VirtualKey, OtherLayoutsAndKeysWithoutACode) {
    // The layout decides where it gives a Latin letter, so the key at the US Q that types "a" is
    // 65. Where it gives a character without a code of its own, the position decides: 0x444 at the
    // US A is 65 too. When neither helps, the answer is VkUnmapped, not zero or silence, so that
    // the key still counts where any key will do.
    const KeyCase cases[] = {
        {SDLK_a, SDL_SCANCODE_Q, 65},  // French: letters follow the layout
        {SDLK_m, SDL_SCANCODE_SEMICOLON, 77},
        {0xF6, SDL_SCANCODE_SEMICOLON, 186},                   // German o-umlaut: by position
        {0x444, SDL_SCANCODE_A, 65},                           // Cyrillic: by position
        {SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, VkUnmapped},  // still a key that went down
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, VkUnmapped},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(VirtualKey(c.key, c.scancode), c.vk) << c.key;
}

// Text goes in as UTF-8 and comes out as one byte per character. An empty result means that
// nothing could be kept, which is not an error.
struct TextCase {
    const char* utf8;
    std::string windows1252;
};

TEST(ToWindows1252, KeepsWhatTheCodePageHoldsAndDropsTheRest) {
    // From 0xA0 to 0xFF the code page agrees with Unicode, so U+00E9 becomes 0xE9. The bytes from
    // 0x80 to 0x9F need a table: U+20AC becomes 0x80. The last literals are split because a hex
    // escape swallows the hex digits that follow it: "\x80bc" would be read as one escape and not
    // as three characters.
    const TextCase cases[] = {
        {"Santa 42!", "Santa 42!"},
        {"\xC3\xA9", "\xE9"},      // e acute
        {"\xC3\xBF", "\xFF"},      // y diaeresis, the last one
        {"\xC2\xA0", "\xA0"},      // no-break space
        {"\xE2\x82\xAC", "\x80"},  // euro sign
        {"\xC5\x93", "\x9C"},      // oe ligature
        {"\xC5\xB8", "\x9F"},      // Y diaeresis
        {"\xE2\x84\xA2", "\x99"},  // trade mark
        {"\xC4\x81", ""},          // a macron: not in the code page
        {"\xE6\x97\xA5", ""},      // a CJK character
        {"\xF0\x9F\x8E\x84", ""},  // a Christmas tree emoji
        {"\xC2\x85", ""},          // a C1 control, whose byte means "..." here
        {"\t\x7F", ""},            // control characters come from keys, not text
        {"a\xE2\x82\xAC"
         "b\xE6\x97\xA5"
         "c",
         "a\x80"
         "bc"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(ToWindows1252(c.utf8), c.windows1252) << c.utf8;
}

TEST(ToWindows1252, SkipsMalformedBytesAndKeepsWhatFollows) {
    // After a bad byte, reading has to resume at the next one that can start a character. In 0xC3
    // "a" the lead byte wants a continuation between 0x80 and 0xBF; "a" is 0x61, so the lead is
    // dropped and the "a" kept. The well-formed looking ones are refused by value: 0xC0 0xAF would
    // be 0x2F, 0xED 0xA0 0x80 would be U+D800, and 0xF4 0x90 0x80 0x80 would be U+110000, one past
    // the end of Unicode.
    const TextCase cases[] = {
        {"\x80"
         "a",
         "a"},  // a stray continuation byte
        {"\xC3"
         "a",
         "a"},           // a sequence cut short
        {"x\xC3", "x"},  // cut short at the end
        {"\xC0\xAF"
         "b",
         "b"},  // overlong slash
        {"\xED\xA0\x80"
         "c",
         "c"},  // a surrogate
        {"\xF4\x90\x80\x80"
         "d",
         "d"},  // beyond Unicode
        {"\xFF"
         "e",
         "e"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(ToWindows1252(c.utf8), c.windows1252) << c.utf8;
}

// Builds a key event as SDL would deliver it. The mod mask holds the modifiers down at that
// moment, and a repeat other than 0 marks a key-down sent by the keyboard's auto-repeat.
SDL_Event Key(uint32_t type, SDL_Keycode key, SDL_Scancode scancode, uint16_t mod,
              uint8_t repeat = 0) {
    // The braces zero the whole union, so that fields a test does not set have a fixed value and
    // not whatever was on the stack.
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    // Derived from the type so that the two cannot contradict each other in a test's event.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event Down(SDL_Keycode key, SDL_Scancode scancode, uint16_t mod = 0, uint8_t repeat = 0) {
    return Key(SDL_KEYDOWN, key, scancode, mod, repeat);
}

SDL_Event Up(SDL_Keycode key, SDL_Scancode scancode, uint16_t mod = 0) {
    return Key(SDL_KEYUP, key, scancode, mod);
}

SDL_Event Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // strncpy writes no terminator when it fills its limit. Copying one byte less than the array
    // holds leaves the last zero from the initialisation in place, so longer text is cut but still
    // ends.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

SDL_Event Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

// Events are fed in order to a single KeyboardInput, and told is the full log: "down N" with a
// Windows key code, "press N" with a Windows-1252 code, and "close".
struct DispatchCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> told;
};

TEST(KeyboardInput, EventsReachTheGameAsWindowsWouldSendThem) {
    // Letters are typed by the text event that follows the key-down, while Enter, Backspace and
    // Tab must be typed from the key-down itself. A text event carries no modifiers, so whether
    // Alt or Ctrl is held has to be known from the key events before it. Left Alt or Ctrl alone
    // silences the text, but AltGr does not, whether it shows as KMOD_MODE, as KMOD_RALT or as
    // left Ctrl with right Alt. The euro sign then arrives as "press 128", its code page byte.
    const DispatchCase cases[] = {
        {"letter", {Down(SDLK_a, SDL_SCANCODE_A), Text("a")}, {"down 65", "press 97"}},
        {"shifted letter",
         {Down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT),
          Down(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT), Text("A")},
         {"down 16", "down 65", "press 65"}},
        {"enter, keypad enter, backspace, tab",
         {Down(SDLK_RETURN, SDL_SCANCODE_RETURN), Down(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER),
          Down(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), Down(SDLK_TAB, SDL_SCANCODE_TAB)},
         {"down 13", "press 13", "down 13", "press 13", "down 8", "press 8", "down 9", "press 9"}},
        {"arrows type nothing",
         {Down(SDLK_LEFT, SDL_SCANCODE_LEFT), Down(SDLK_DOWN, SDL_SCANCODE_DOWN, 0, 1)},
         {"down 37", "down 40"}},
        {"a key without a code", {Down(SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY)}, {"down 255"}},
        {"left alt types nothing",
         {Down(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), Down(SDLK_x, SDL_SCANCODE_X, KMOD_LALT),
          Text("x")},
         {"down 18", "down 88"}},
        {"alt+enter and f11 are the platform's; alt itself is a key",
         {Down(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT),
          Down(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
          Down(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT), Down(SDLK_F11, SDL_SCANCODE_F11),
          Down(SDLK_F11, SDL_SCANCODE_F11, 0, 1)},
         {"down 18"}},
        {"typing again once left alt is up",
         {Down(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), Up(SDLK_LALT, SDL_SCANCODE_LALT),
          Down(SDLK_x, SDL_SCANCODE_X), Text("x")},
         {"down 18", "down 88", "press 120"}},
        {"altgr types",
         {Down(SDLK_MODE, SDL_SCANCODE_RALT, KMOD_MODE), Down(SDLK_q, SDL_SCANCODE_Q, KMOD_MODE),
          Text("@"), Down(SDLK_e, SDL_SCANCODE_E, KMOD_RALT), Text("\xE2\x82\xAC")},
         {"down 18", "down 81", "press 64", "down 69", "press 128"}},
        {"ctrl and a letter type nothing",
         {Down(SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL),
          Down(SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL), Text("1")},
         {"down 17", "down 49"}},
        {"ctrl with altgr, as Windows makes AltGr, types",
         {Down(SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_RALT), Text("@")},
         {"down 81", "press 64"}},
        {"composed text without a key-down",
         {Text("\xC3\xA9"), Text("\xE6\x97\xA5")},
         {"press 233"}},
        {"several characters at once", {Text("ho!")}, {"press 104", "press 111", "press 33"}},
        {"the window's close", {Quit()}, {"close"}},
    };
    for (const DispatchCase& c : cases) {
        // The modifiers remembered from one event affect the next, so a shared object would let
        // one case's held Alt silence another case's text.
        KeyboardInput input;
        RecordingSink sink;
        // Play is the screen that lets through modifiers on their own and repeated key-downs. On a
        // menu "down 16" and the arrow's auto-repeat would not reach the log.
        sink.screen = InputScreen::Play;
        for (const SDL_Event& event : c.events) input.Dispatch(event, sink);
        EXPECT_EQ(sink.log, c.told) << c.name;
    }
}

TEST(ReachesGame, RepeatsMoveThePieceAndTypeNamesButSkipNoScreen) {
    using enum InputScreen;
    using Kind = KeyEvent::Kind;
    // A row asks whether one event may reach the game on one screen. Key-downs and typed
    // characters are judged separately, so a held key can go on moving without typing, or go on
    // typing without further key-downs.
    struct FilterCase {
        InputScreen screen;
        KeyEvent event;
        bool reaches;
    };
    // An empty event stands for a first press of an ordinary key; the others set just the fields
    // in which they differ from it.
    const KeyEvent press{}, repeat{.repeat = true}, modifier{.modifier = true};
    const KeyEvent typed{.kind = Kind::Typed}, typedAgain{.kind = Kind::Typed, .repeat = true};
    // Play takes repeated key-downs but no repeated characters, and the name entry is the reverse.
    // Menu and Watching refuse repeats and lone modifiers, so that a key held from the screen
    // before cannot dismiss them. Options takes repeated key-downs for walking its list, but
    // nothing typed.
    const FilterCase cases[] = {
        {Menu, press, true},        {Play, press, true},       {NameEntry, press, true},
        {Menu, repeat, false},      {Play, repeat, true},      {NameEntry, repeat, false},
        {Menu, modifier, false},    {Play, modifier, true},    {NameEntry, modifier, false},
        {Menu, typed, true},        {Play, typed, true},       {NameEntry, typed, true},
        {Menu, typedAgain, false},  {Play, typedAgain, false}, {NameEntry, typedAgain, true},
        {Watching, press, true},    {Watching, repeat, false}, {Watching, modifier, false},
        {Watching, typed, true},    {Options, press, true},    {Options, repeat, true},
        {Options, modifier, false}, {Options, typed, false},   {Options, typedAgain, false},
    };
    for (const FilterCase& c : cases) {
        // The rows have no names, so the message spells out the screen and the event's fields to
        // show which one failed.
        EXPECT_EQ(ReachesGame(c.screen, c.event), c.reaches)
            << "screen " << static_cast<int>(c.screen) << ", kind "
            << static_cast<int>(c.event.kind) << ", repeat " << c.event.repeat << ", modifier "
            << c.event.modifier;
    }
}

TEST(KeyboardInput, HeldKeysAndModifiersAsEachScreenHearsThem) {
    struct ScreenCase {
        const char* name;
        InputScreen screen;
        std::vector<SDL_Event> events;
        std::vector<std::string> told;
        // One entry per event, with Shortcut::None for those that ask for nothing. Left empty, the
        // shortcuts are not checked at all, so a case that means "none" has to say so for each
        // event, as the options case does with six.
        std::vector<Shortcut> shortcuts = {};
    };
    const SDL_Event down = Down(SDLK_DOWN, SDL_SCANCODE_DOWN);
    const SDL_Event downAgain = Down(SDLK_DOWN, SDL_SCANCODE_DOWN, 0, 1);
    const SDL_Event p = Down(SDLK_p, SDL_SCANCODE_P);
    const SDL_Event escape = Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    // A text event has no repeat flag, so it must take over that of the key-down before it. Held
    // "m" in play gives "down 77" twice but "press 109" once. Held "e" in the name entry gives
    // "down 69" once but "press 101" twice, and a repeated Backspace there gives "press 8" without
    // "down 8". A key that acts as a shortcut leaves the log empty, and its repeats are swallowed
    // too, although play lets other repeats through.
    const ScreenCase cases[] = {
        {"held down in play",
         InputScreen::Play,
         {down, downAgain, downAgain},
         {"down 40", "down 40", "down 40"}},
        {"held down at game over", InputScreen::Menu, {down, downAgain, downAgain}, {"down 40"}},
        {"held escape on the title",
         InputScreen::Menu,
         {Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, 1)},
         {}},
        {"alt, then alt+enter, on the title",
         InputScreen::Menu,
         {Down(SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT),
          Down(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT)},
         {},
         {Shortcut::None, Shortcut::ToggleFullscreen}},
        {"shift, ctrl, altgr and super alone on the intro",
         InputScreen::Menu,
         {Down(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT), Down(SDLK_LCTRL, SDL_SCANCODE_LCTRL),
          Down(SDLK_MODE, SDL_SCANCODE_MODE), Down(SDLK_LGUI, SDL_SCANCODE_LGUI)},
         {}},
        {"held letters and backspace type on in the name entry",
         InputScreen::NameEntry,
         {Down(SDLK_e, SDL_SCANCODE_E), Text("e"), Down(SDLK_e, SDL_SCANCODE_E, 0, 1), Text("e"),
          Down(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, 1)},
         {"down 69", "press 101", "press 101", "press 8"}},
        {"held m in play switches once",
         InputScreen::Play,
         {Down(SDLK_m, SDL_SCANCODE_M), Text("m"), Down(SDLK_m, SDL_SCANCODE_M, 0, 1), Text("m")},
         {"down 77", "press 109", "down 77"}},
        {"p pauses a game, once however long it is held",
         InputScreen::Play,
         {p, Down(SDLK_p, SDL_SCANCODE_P, 0, 1)},
         {},
         {Shortcut::Pause, Shortcut::None}},
        {"p on the title is a key", InputScreen::Menu, {p}, {"down 80"}, {Shortcut::None}},
        {"escape on the title is a key, typed too",
         InputScreen::Menu,
         {escape},
         {"down 27", "press 27"},
         {Shortcut::None}},
        {"escape in a game asks first, once however long it is held",
         InputScreen::Play,
         {escape, Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, 1)},
         {},
         {Shortcut::AskToLeave, Shortcut::None}},
        {"held down on the options, escape, p and shift alone, typing nothing",
         InputScreen::Options,
         {down, downAgain, escape, p, Text("p"),
          Down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT)},
         {"down 40", "down 40", "down 27", "down 80"},
         std::vector<Shortcut>(6, Shortcut::None)},
        {"escape in the name entry asks first",
         InputScreen::NameEntry,
         {escape},
         {},
         {Shortcut::AskToLeave}},
    };
    for (const ScreenCase& c : cases) {
        KeyboardInput input;
        RecordingSink sink;
        sink.screen = c.screen;
        std::vector<Shortcut> shortcuts;
        // Results are kept even when they are None, so that the list lines up with the events and
        // shows which of them asked.
        for (const SDL_Event& event : c.events) shortcuts.push_back(input.Dispatch(event, sink));
        EXPECT_EQ(sink.log, c.told) << c.name;
        // An empty list means unchecked here, not that no shortcut is expected.
        if (!c.shortcuts.empty()) {
            EXPECT_EQ(shortcuts, c.shortcuts) << c.name;
        }
    }
}

// While the game asks whether to leave: Escape again leaves, any other key
// plays on; a modifier alone, a held key and the full-screen switch say nothing.
TEST(KeyboardInput, EscapeAgainLeavesAndAnyOtherKeyPlaysOn) {
    // Leaving a game takes a fresh press of Escape. The auto-repeats of the press that raised the
    // question must give no answer, or holding Escape a little too long would leave at once.
    const struct {
        const char* name;
        SDL_Event event;
        LeaveAnswer answer;
    } cases[] = {
        {"escape", Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), LeaveAnswer::Leave},
        {"a letter", Down(SDLK_a, SDL_SCANCODE_A), LeaveAnswer::PlayOn},
        {"p", Down(SDLK_p, SDL_SCANCODE_P), LeaveAnswer::PlayOn},
        {"an arrow", Down(SDLK_LEFT, SDL_SCANCODE_LEFT), LeaveAnswer::PlayOn},
        {"shift alone", Down(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), LeaveAnswer::None},
        {"f11", Down(SDLK_F11, SDL_SCANCODE_F11), LeaveAnswer::None},
        {"escape held from the question", Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, 1),
         LeaveAnswer::None},
        {"a key let go", Up(SDLK_a, SDL_SCANCODE_A), LeaveAnswer::None},
        {"text", Text("a"), LeaveAnswer::None},
    };
    // Being const, the object shows that asking for an answer changes nothing in it: the keys
    // pressed during the question leave no trace for the events dispatched afterwards.
    const KeyboardInput input;
    for (const auto& c : cases) EXPECT_EQ(input.AnswerToLeave(c.event), c.answer) << c.name;
}

TEST(KeyboardInput, FullScreenShortcutsSwitchOncePerPress) {
    // The repeats are swallowed whole: the held Alt+Enter neither switches back nor reaches the
    // game as Enter. The log at the end therefore holds just the key-down and the typed character
    // of the fifth event, Enter without Alt.
    const std::vector<SDL_Event> events = {
        Down(SDLK_F11, SDL_SCANCODE_F11),
        Down(SDLK_F11, SDL_SCANCODE_F11, 0, 1),  // held: no second switch
        Down(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
        Down(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, 1),
        Down(SDLK_RETURN, SDL_SCANCODE_RETURN),  // Enter alone is the game's
        Down(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT),
    };
    KeyboardInput input;
    RecordingSink sink;
    std::vector<bool> switched;
    for (const SDL_Event& event : events) {
        // The answers are collected in event order, so the expected list reads against the events
        // above: switch, held, switch, held, plain Enter, switch.
        switched.push_back(input.Dispatch(event, sink) == Shortcut::ToggleFullscreen);
    }
    EXPECT_EQ(switched, (std::vector<bool>{true, false, true, false, false, true}));
    EXPECT_EQ(sink.log, (std::vector<std::string>{"down 13", "press 13"}));
}

// In play the chosen pause key pauses, and so does the keyboard's own Pause;
// P, given away, is any other key; held, none pauses twice.
TEST(KeyBindings, TheChosenPauseKeyPausesAndPIsFreed) {
    // The held case expects an empty log as well as no shortcut. Play passes on repeated
    // key-downs, so a repeat of the pause key has to be stopped on its own account or it would
    // arrive as an ordinary key.
    const struct {
        const char* name;
        SDL_Event event;
        Shortcut shortcut;
        std::vector<std::string> told;
    } cases[] = {
        {"the chosen key", Down(SDLK_SPACE, SDL_SCANCODE_SPACE), Shortcut::Pause, {}},
        {"held", Down(SDLK_SPACE, SDL_SCANCODE_SPACE, 0, 1), Shortcut::None, {}},
        {"the keyboard's pause", Down(SDLK_PAUSE, SDL_SCANCODE_PAUSE), Shortcut::Pause, {}},
        {"p given away", Down(SDLK_p, SDL_SCANCODE_P), Shortcut::None, {"down 80"}},
    };
    for (const auto& c : cases) {
        // The movement keys stay on the arrows, so what changes here comes from the second
        // argument, the pause key, alone.
        KeyboardInput input{KeyBindings(KeyBindings::Arrows, SDLK_SPACE)};
        RecordingSink sink;
        sink.screen = InputScreen::Play;
        EXPECT_EQ(input.Dispatch(c.event, sink), c.shortcut) << c.name;
        EXPECT_EQ(sink.log, c.told) << c.name;
        // ShortcutWhileHeld has to agree with Dispatch about the same event, including that a
        // repeat asks for nothing; otherwise a held pause key would pause and resume in turn.
        EXPECT_EQ(input.ShortcutWhileHeld(c.event), c.shortcut) << c.name << ", on the plate";
    }
}

TEST(KeyBindings, ChosenKeysArriveAsTheArrowsAndFreedArrowsAsAnyKey) {
    // The game knows the arrow codes and nothing of the bindings: the position of a key in the
    // array decides which arrow's code it is sent as.
    struct BindingCase {
        const char* name;
        std::array<SDL_Keycode, 4> keys;  // left, right, down, turn
        SDL_Event event;
        std::vector<std::string> told;
    };
    constexpr std::array<SDL_Keycode, 4> wasd = {SDLK_a, SDLK_d, SDLK_s, SDLK_w};
    constexpr std::array<SDL_Keycode, 4> swapped = {SDLK_RIGHT, SDLK_LEFT, SDLK_DOWN, SDLK_UP};
    // A bound key is sent with the code of its slot, so in the swapped case the left arrow,
    // sitting in the second slot, arrives as 39. An arrow in no slot becomes 255, not its own 37,
    // or it would go on moving the piece beside the chosen key. The keypad's 8 arrives as 38 and
    // loses its own code.
    const BindingCase cases[] = {
        {"default left", KeyBindings::Arrows, Down(SDLK_LEFT, SDL_SCANCODE_LEFT), {"down 37"}},
        {"default turn", KeyBindings::Arrows, Down(SDLK_UP, SDL_SCANCODE_UP), {"down 38"}},
        {"a is left", wasd, Down(SDLK_a, SDL_SCANCODE_A), {"down 37"}},
        {"d is right", wasd, Down(SDLK_d, SDL_SCANCODE_D), {"down 39"}},
        {"s is down", wasd, Down(SDLK_s, SDL_SCANCODE_S), {"down 40"}},
        {"w is turn", wasd, Down(SDLK_w, SDL_SCANCODE_W), {"down 38"}},
        {"a freed arrow is any key", wasd, Down(SDLK_LEFT, SDL_SCANCODE_LEFT), {"down 255"}},
        {"other keys keep their codes", wasd, Down(SDLK_x, SDL_SCANCODE_X), {"down 88"}},
        {"a bound letter still types", wasd, Text("a"), {"press 97"}},
        {"swapped arrows", swapped, Down(SDLK_LEFT, SDL_SCANCODE_LEFT), {"down 39"}},
        {"keypad by layout key",
         {SDLK_KP_4, SDLK_KP_6, SDLK_KP_2, SDLK_KP_8},
         Down(SDLK_KP_8, SDL_SCANCODE_KP_8),
         {"down 38"}},
    };
    for (const BindingCase& c : cases) {
        KeyboardInput input{KeyBindings(c.keys)};
        RecordingSink sink;
        input.Dispatch(c.event, sink);
        EXPECT_EQ(sink.log, c.told) << c.name;
    }
}

// S bound to down must not switch the effects at each push: a chosen key's
// letter types only where names are typed.
TEST(KeyBindings, AChosenLettersTextReachesOnlyTheNameEntry) {
    // The key-down of a bound letter takes away the one text event that belongs to it. A second
    // "s" without a key-down of its own, as composed text might bring, is typed again as "press
    // 115". The name entry gets both the key-down and the letter, since a chosen key must still be
    // usable in a name.
    const SDL_Event pushS = Down(SDLK_s, SDL_SCANCODE_S);
    const struct {
        const char* name;
        InputScreen screen;
        std::vector<SDL_Event> events;
        std::vector<std::string> told;
    } cases[] = {
        {"in play", InputScreen::Play, {pushS, Text("s")}, {"down 40"}},
        {"on the title", InputScreen::Menu, {pushS, Text("s")}, {"down 40"}},
        {"in the name entry", InputScreen::NameEntry, {pushS, Text("s")}, {"down 40", "press 115"}},
        {"text of its own after it",
         InputScreen::Play,
         {pushS, Text("s"), Text("s")},
         {"down 40", "press 115"}},
        {"a key not chosen",
         InputScreen::Play,
         {Down(SDLK_m, SDL_SCANCODE_M), Text("m")},
         {"down 77", "press 109"}},
    };
    for (const auto& c : cases) {
        // That a letter's text is still to be dropped is remembered from one event to the next, so
        // a new input per case keeps it from swallowing the first text of the following one.
        KeyboardInput input{KeyBindings({SDLK_a, SDLK_d, SDLK_s, SDLK_w})};
        RecordingSink sink;
        sink.screen = c.screen;
        for (const SDL_Event& event : c.events) input.Dispatch(event, sink);
        EXPECT_EQ(sink.log, c.told) << c.name;
    }
}

}  // namespace
}  // namespace tinsel
