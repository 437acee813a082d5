// The window and its picture: pages shown through the palette, scaled to the
// screen, and paced by a vertical blank of our own (platform/picture/blank_clock.h).
#pragma once

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "platform/picture/blank_clock.h"
#include "platform/picture/page_conversion.h"
#include "platform/platform.h"
#include "platform/sdl/host.h"
#include "platform/sdl/overlay.h"
#include "platform/settings/settings.h"

namespace tinsel {

// The window's rectangles of a frame that changed everywhere.
using WindowRects = std::array<SDL_Rect, std::tuple_size_v<decltype(PageChanges::rects)>>;

class SdlVideo final : public Video {
public:
    // Full screen at the desktop's own mode, or a resizable 640 x 480 window
    // (always so when TINSEL_WINDOWED=1). Throws std::runtime_error when SDL
    // cannot make them.
    SdlVideo(bool fullscreen, Scaling scaling);

    void WaitForVerticalBlank() override;
    void Present(const PagePixels& page, const Palette& palette) override;

    SDL_Window* window() const { return window_.get(); }
    // SDL's name for the renderer chosen: "software", "opengl", ...
    std::string RendererName() const;
    bool Fullscreen() const;
    // TINSEL_WINDOWED=1: this run is in a window whatever the settings say.
    static bool WindowedByEnvironment();
    // Switches between full screen and the window; false if SDL refused.
    bool SetFullscreen(bool fullscreen);
    void SetScaling(Scaling scaling) {
        scaling_ = scaling;
        FitPicture();
    }
    // Fits the picture to the window's size again, after a resize.
    void FitPicture();
    // Restarts the blanks from now, after a time in which no ticks ran.
    void ReanchorClock() { clock_ = BlankClock(); }
    // The pause plate and notices, laid over the picture as it is shown.
    Overlay& overlay() { return overlay_; }
    // Shows the last page again, with the overlay as it is now.
    void Redraw();
    // What to do once the first page is on the screen: what the picture need
    // not wait for.
    void AfterFirstPresent(std::function<void()> then) { afterFirstPresent_ = std::move(then); }

    // The next present draws the whole picture, borders included, on
    // whichever path: after a fit, a new palette, an overlay taken off, or
    // whatever else may have left the window's pixels not ours.
    void RedrawWholeNextPresent() { wholeNext_ = true; }

private:
    // How a page reaches the window; chosen by ChoosePresentPath at each fit.
    enum class PresentPath {
        // The changed spans converted straight onto the window's own pixels
        // at the picture's scale, and only their rectangles sent.
        WindowSurface,
        // The changed rectangles converted into a streaming texture, which
        // the renderer scales onto the window.
        Texture,
    };
    // `wholePixels`: the window shows each page pixel as a whole square of
    // its own pixels (at the page's size, or a whole-number scale, nearest).
    PresentPath ChoosePresentPath(bool wholePixels) const;
    // Brings the window up to `page` on the path chosen.
    void Draw(const PagePixels& page);
    // Converts the changed spans onto the window's pixels and sends their
    // rectangles; the whole picture, borders included, when asked to or
    // while the overlay lies over it.
    void DrawOnWindowSurface(const PagePixels& page);
    // Converts the changed rectangles into the texture, and draws it and the
    // overlay over the whole window.
    void DrawThroughTexture(const PagePixels& page);
    // The texture's pixels in `rect`, to write.
    PixelTarget LockTexture(const SDL_Rect& rect);

    struct Deleter {
        void operator()(SDL_Window* window) const { DestroyGameWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    std::unique_ptr<SDL_Texture, Deleter> texture_;  // made when the texture path first draws
    SDL_ScaleMode textureScaleMode_ = SDL_ScaleModeLinear;
    Overlay overlay_;
    Palette shownPalette_{};
    ColourTable colours_ = ArgbColours(shownPalette_);
    // The page shown: what the next page is compared with, and what the
    // texture's changed rectangles are converted from.
    PagePixels shownPage_{};
    // Where a frame changed, and the window's rectangles of it: too large for
    // the stack of a frame.
    PageChanges changes_;
    WindowRects windowRects_{};
    Scaling scaling_;
    BlankClock clock_;
    bool presented_ = false;
    std::function<void()> afterFirstPresent_;
    PresentPath path_ = PresentPath::Texture;
    // See RedrawWholeNextPresent. Until then only what changed is drawn: the
    // window (or the texture) still holds the rest.
    bool wholeNext_ = true;
};

}  // namespace tinsel
