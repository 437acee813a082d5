// What the platform lays over the game's picture as it is shown: the pause
// plate while the game is held, and a notice for a few seconds. Each is a
// small texture of its own, drawn after the page; the pages stay untouched.
#pragma once

#include <SDL2/SDL_render.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/plate.h"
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

private:
    struct Deleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Texture = std::unique_ptr<SDL_Texture, Deleter>;

    // A canvas as a texture, and where it stands on the picture.
    struct Layer {
        Texture texture;
        SDL_Rect place{};
    };
    static Layer MakeLayer(SDL_Renderer* renderer, const Canvas& canvas, int x, int y);

    Font font_{};
    bool plateShown_ = false;
    Layer plate_;
    std::string noticeText_;
    bool noticeMade_ = true;  // the notice's texture is up to date with its text
    Layer notice_;
    Time noticeUntil_{};
};

}  // namespace tinsel
