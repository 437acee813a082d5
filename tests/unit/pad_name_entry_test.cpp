// A player with only a controller enters a high score, arcade style, on the
// real game: up and down choose a letter, right or A goes on, left or B
// erases, Start stores the name.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/input/gamepad.h"

namespace tinsel {
namespace {

using Kind = PadEvent::Kind;

class PadNameEntry : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Start(true);
        SetScore(*game, 900);
        ReachLevel(*game, 3);
        game->CheckScore();
        ASSERT_EQ(game->GameState, gsNameEntry);
    }

    // Presses and releases each button in turn, 50 ms apart.
    void Press(const std::vector<PadButton>& buttons) {
        for (const PadButton button : buttons) {
            pads.Handle({.kind = Kind::ButtonDown, .button = button}, Now(), *game);
            pads.Handle({.kind = Kind::ButtonUp, .button = button}, Now(), *game);
        }
    }
    PadTime Now() { return PadTime(clock += 50); }

    GamepadInput pads;
    int clock = 0;
};

TEST_F(PadNameEntry, UpDownChooseRightAndAGoOnLeftAndBErase) {
    using enum PadButton;
    const struct {
        std::vector<PadButton> pressed;
        std::string name;
    } steps[] = {
        {{DpadUp}, "A"},  // the first letter shows at once
        {{DpadUp, DpadUp}, "C"},
        {{DpadDown}, "B"},
        {{A}, "B"},  // kept; the next letter is not chosen yet
        {{DpadDown}, "BA"},
        {{DpadDown}, "B!"},  // round the end of the letters
        {{B}, "B"},
        {{DpadRight}, "BA"},                      // right starts the next letter too
        {{DpadRight, DpadRight, DpadUp}, "BAB"},  // kept, started, changed
        {{DpadLeft}, "BA"},
    };
    for (const auto& step : steps) {
        Press(step.pressed);
        EXPECT_EQ(game->Scores.NameBuffer, step.name);
    }
    Press({Start});
    EXPECT_EQ(game->GameState, gsTitleStart);
    EXPECT_EQ(game->Scores.HiScoreTable[0].EntryName, "BA");
    EXPECT_EQ(game->Scores.HiScoreTable[0].EntryScore, "900");
}

TEST_F(PadNameEntry, AHeldDirectionRunsThroughTheLetters) {
    pads.Handle({.kind = Kind::ButtonDown, .button = PadButton::DpadUp}, PadTime(0), *game);
    for (const int at : {399, 400, 433, 466}) pads.Repeat(PadTime(at), *game);
    EXPECT_EQ(game->Scores.NameBuffer, "D");
}

TEST_F(PadNameEntry, AFullNameKeepsItsLastLetterAndTheKeyboardItsOwn) {
    for (const char c : std::string("abcdefghijklmnop"))
        game->FormKeyPress(static_cast<uint8_t>(c));
    Press({PadButton::DpadUp, PadButton::DpadUp});
    EXPECT_EQ(game->Scores.NameBuffer, "abcdefghijklmnop");  // nothing to choose: no letter erased

    Press({PadButton::B, PadButton::B, PadButton::DpadUp});
    EXPECT_EQ(game->Scores.NameBuffer, "abcdefghijklmnA");
    // A letter typed on the keyboard is not the pad's to change.
    game->FormKeyPress('x');
    pads.KeyboardTyped();
    Press({PadButton::DpadUp});
    EXPECT_EQ(game->Scores.NameBuffer, "abcdefghijklmnAx");
}

// The platform asks first; the name and the entry stay as they were.
TEST_F(PadNameEntry, BackAsksBeforeLeaving) {
    Press({PadButton::DpadUp});
    const PadEvent back{.kind = Kind::ButtonDown, .button = PadButton::Back};
    EXPECT_EQ(pads.Handle(back, Now(), *game), Shortcut::AskToLeave);
    EXPECT_EQ(game->GameState, gsNameEntry);
    EXPECT_EQ(game->Scores.NameBuffer, "A");
}

}  // namespace
}  // namespace tinsel
