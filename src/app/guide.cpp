#include "app/guide.h"

#include <string>
#include <vector>

#include "catalogue/image_catalogue.h"
#include "render/text.h"

namespace tinsel {

namespace {

// Chosen: the intro's hints from its fifth second to its rest; the title's
// while its roll runs, so that they never lie over the greeting, the credits
// or the contact lines at the foot.
KeyHints HintsFor(const Game& game) {
    if (game.GameState == gsIntro && game.Screens.IntroScroll >= IntroTicksBeforeHints) {
        return KeyHints::Intro;
    }
    const int32_t t = game.Screens.TitleTicks;
    if (game.GameState == gsTitle && t >= TitleRollFirstTick && t < TitleRollEndTick) {
        return KeyHints::Title;
    }
    return KeyHints::None;
}

bool InPlay(int32_t type, int32_t base, int32_t count) {
    return type >= base && type < base + count;
}

}  // namespace

void Guide::AfterTick(const Game& game, Platform& platform) {
    const KeyHints hints = HintsFor(game);
    if (hints != hints_) platform.ShowKeyHints(hints);
    hints_ = hints;
    WatchLevel(game, platform);
}

// A new game starts where the last left off: only a change within one game
// is a new level.
void Guide::WatchLevel(const Game& game, Platform& platform) {
    const Playfield& field = game.Field;
    const bool inPlay = IsPlayScreenState(game.GameState);
    if (inPlay && inPlay_ && field.Level != level_) {
        std::vector<ArgbPicture> arrivals;
        for (int32_t type = field.TypeBase; type < field.TypeBase + field.TypeCount; ++type) {
            if (!InPlay(type, typeBase_, typeCount_)) {
                arrivals.push_back(NoticePicture(game.Render, OrnamentTypes[type].firstImage));
            }
        }
        platform.ShowNoticeWith("level " + std::to_string(field.Level), arrivals);
    }
    inPlay_ = inPlay;
    level_ = field.Level;
    typeBase_ = field.TypeBase;
    typeCount_ = field.TypeCount;
}

}  // namespace tinsel
