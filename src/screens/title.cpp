// The title: logo, prompt, and the cycle of greeting, roll, credits, contact.
#include "screens/title.h"

#include "screens/credits.h"
#include "render/pages.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/sway.h"
#include "screens/wobble.h"

namespace tinsel {

namespace {

// The cycle: greeting, high-score roll, credits, contact.
constexpr int32_t CycleLength = 1050;
// Each start is the first tick of its part: the roll has ticks 150 to 749. At 150 row 0 stands at
// 780 - 300 = 480, just under the window; at 749 row 24 stands at 242, above its top.
constexpr int32_t RollStart = 150, CreditsStart = 750, ContactStart = 900;

// The four-line blocks under the prompt; line k sways with element k + 2,
// as roll row k does.
constexpr int32_t FirstLineElement = 2;
// The four lines stand at 315, 355, 395 and 435.
constexpr int32_t BlockTop = 315, BlockLineSpacing = 40, BlockAmplitude = 100;

constexpr Rect RollWindow = {0, 310, 639, 479};
constexpr int32_t RollAmplitude = 75;

struct BlockLine {
    std::string_view text;
    int32_t x;
};

using Block = std::array<BlockLine, 4>;

// A block's texts are views, so the strings behind them must live until this returns; the callers
// keep theirs in locals.
void DrawBlock(const Sway& sway, const Block& block) {
    for (int32_t k = 0; k < 4; ++k) {
        sway.Print(block[k].x, BlockTop + BlockLineSpacing * k, block[k].text, FirstLineElement + k,
                   BlockAmplitude);
    }
}

void DrawGreeting(const Sway& sway) {
    ScreenText wishes;
    wishes << credits::Author << " wishes you";
    DrawBlock(sway, {{{wishes.View(), CentredX(wishes.View())},
                      {"a merry christmas", 184},
                      {"and", 296},
                      {"a happy newyear", 200}}});
}

void DrawCredits(const Sway& sway) {
    ScreenText signature;
    signature << credits::Year << " by " << credits::Author;
    DrawBlock(sway, {{{signature.View(), CentredX(signature.View())},
                      {"design, code and graphics by", 96},
                      {credits::Author, CentredX(credits::Author)},
                      {"music by various artists", 128}}});
}

void DrawContact(const Sway& sway) {
    // The second address line stands 8 pixels left of centre.
    DrawBlock(sway, {{{"To contact me write to", 144},
                      {credits::Address1, CentredX(credits::Address1)},
                      {credits::Address2, CentredX(credits::Address2) - 8},
                      {credits::Address3, CentredX(credits::Address3)}}});
}

// All 25 rows every frame; the window shows the ones passing through it.
void DrawRoll(Surface& back, const Sway& sway, const HiScores& table, int32_t titleTicks) {
    // Clips the rows to the band under the prompt, so that rising ones vanish at its top instead
    // of crossing the prompt and logo.
    back.ClipRect = RollWindow;
    for (int32_t i = 0; i < HiScoreEntries; ++i) {
        const ScreenText row = RollRow(i, table[i]);
        // Row 24 takes element 26, the last of the 27 title phases; a longer table needs more
        // phases.
        sway.Print(CentredX(row.View()), RollRowY(titleTicks, i), row.View(), FirstLineElement + i,
                   RollAmplitude);
    }
    // Without this, later draws on this surface, the backdrop among them, would stay cut to the
    // roll's band.
    back.ClipRect = WholeScreen;
}

}  // namespace

void DrawPresentation(ScreenState& screens, RenderState& render, Video& video,
                      const HiScores& table) {
    // Runs once a frame, ahead of the drawing, so that everything on the page sways from the same
    // step.
    AdvanceTitlePhases(screens.TitlePhases);
    // Counts before drawing: from 0 the first frame shows tick 1, and 1049 is followed by 0.
    const int32_t ticks = screens.TitleTicks = (screens.TitleTicks + 1) % CycleLength;

    const Sway sway(render, screens.TitlePhases);
    // Drawn first and without a transparent colour, so it covers what the page held before.
    Draw(*render.BackSurface, 0, 0, false, render.Images[BackdropImage]);
    // Elements 0 and 1 belong to the logo and the prompt; the lines below start at 2. With
    // amplitude 25 the logo's x stays within 25 to 75.
    sway.Draw(50, 10, LogoImage, 0, 25);
    sway.Print(144, 270, "Press any key to start", 1, 50);
    if (ticks < RollStart) {
        DrawGreeting(sway);
    } else if (ticks < CreditsStart) {
        DrawRoll(*render.BackSurface, sway, table, ticks);
    } else if (ticks < ContactStart) {
        DrawCredits(sway);
    } else {
        DrawContact(sway);
    }
    Update(render, video);
}

}  // namespace tinsel
