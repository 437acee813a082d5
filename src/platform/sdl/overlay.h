// What the platform lays over the game's picture as it is shown: the pause
// plate while the game is held, and a notice for a few seconds. Each is a
// canvas of its own, drawn after the page; the pages stay untouched.
#pragma once

#include <SDL2/SDL_render.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "platform/picture/page_conversion.h"
#include "platform/picture/plate.h"
#include "platform/platform.h"

namespace tinsel {

class Overlay {
public:
    using Time = std::chrono::steady_clock::time_point;

    void SetFont(const Font& font) { font_ = font; }
    void ShowPlate(bool shown) { plateShown_ = shown; }
    // The notice replaces any other and stays until `until`.
    void ShowNotice(const std::string& text, Time until);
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
    };
    static Layer MakeLayer(Canvas canvas, int x, int y);
    // The canvas's texture, made on first use; nullptr if SDL cannot make it.
    static SDL_Texture* TextureOf(SDL_Renderer* renderer, Layer& layer);
    // The layers shown now, in the order they are drawn; nullptr for none.
    std::array<Layer*, 2> Shown();

    Font font_{};
    bool plateShown_ = false;
    Layer plate_;
    bool plateMade_ = false;
    std::string noticeText_;
    bool noticeMade_ = true;  // the notice's layer is up to date with its text
    Layer notice_;
    Time noticeUntil_{};
};

}  // namespace tinsel
