// What the platform lays over the game's picture as it is shown: the pause
// plate or the question before leaving while the game is held, a notice for
// a few seconds, and the key hints at the foot. Each is a canvas of its own,
// drawn after the page; the pages stay untouched.
#pragma once

#include <SDL2/SDL_render.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture/page_conversion.h"
#include "platform/picture/plate.h"
#include "platform/platform.h"

namespace tinsel {

class Overlay {
public:
    using Time = std::chrono::steady_clock::time_point;

    void SetFont(const Font& font) { font_ = font; }
    const Font& font() const { return font_; }
    void ShowPlate(bool shown) { plateShown_ = shown; }
    // The player's keys, as the pause plate lists them.
    void SetKeys(const std::array<std::string, ActionCount>& keys) {
        plateKeys_ = keys;
        plateMade_ = false;
    }
    // The notice replaces any other and stays until `until`; its pictures
    // stand on the right of its text. A small one is in letters of half the size.
    void ShowNotice(const std::string& text, Time until, std::vector<ArgbPicture> pictures = {},
                    bool small = false);
    // Asks whether to leave the game or the name entry, in place of the
    // pause plate, until hidden.
    void ShowLeaveQuestion(InputScreen screen, bool pad);
    void HideLeaveQuestion() { questionShown_ = false; }
    // The options screen, over the pause plate and the question, until hidden.
    void ShowOptions(Canvas canvas);
    void HideOptions() { optionsShown_ = false; }
    // The line of hints at the foot, fading in from `since`; empty for none.
    void ShowHints(const std::string& line, Time since);
    // Draws what is shown now over the picture, in the picture's 640 x 480;
    // false when nothing is.
    bool Render(SDL_Renderer* renderer);
    // Lays what is shown now over the picture's pixels, `target` starting at
    // its top left; false when nothing is.
    bool LayOver(const PixelTarget& target);

private:
    struct Deleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Texture = std::unique_ptr<SDL_Texture, Deleter>;

    // A canvas, where it stands on the picture, and once a renderer has drawn
    // it, its texture.
    struct Layer {
        Canvas canvas;
        SDL_Rect place{};
        Texture texture;
        uint8_t opacity = 255;
    };
    static Layer MakeLayer(Canvas canvas, int x, int y);
    // The canvas's texture, made on first use; nullptr if SDL cannot make it.
    static SDL_Texture* TextureOf(SDL_Renderer* renderer, Layer& layer);
    // The layers shown now, in the order they are drawn; nullptr for none.
    std::array<Layer*, 3> Shown();

    Font font_{};
    bool plateShown_ = false;
    Layer plate_;
    bool plateMade_ = false;
    std::array<std::string, ActionCount> plateKeys_ = Settings().keys;
    std::string noticeText_;
    bool noticeSmall_ = false;
    bool noticeMade_ = true;  // the notice's layer is up to date with its text
    Layer notice_;
    Time noticeUntil_{};
    std::vector<ArgbPicture> noticePictures_;
    bool questionShown_ = false;
    Layer question_;
    bool optionsShown_ = false;
    Layer options_;
    std::string hintsLine_;
    bool hintsMade_ = true;
    Layer hints_;
    Time hintsSince_{};
};

}  // namespace tinsel
