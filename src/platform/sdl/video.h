// The window and its picture: pages shown through the palette, scaled to the
// screen, and paced by a vertical blank of our own (platform/blank_clock.h).
#pragma once

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/blank_clock.h"
#include "platform/page_conversion.h"
#include "platform/platform.h"
#include "platform/sdl/host.h"
#include "platform/sdl/overlay.h"
#include "platform/settings.h"

namespace tinsel {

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
    // Fits the picture to the window's size again, after a resize.
    void FitPicture();
    // Restarts the blanks from now, after a time in which no ticks ran.
    void ReanchorClock() { clock_ = BlankClock(); }
    // The pause plate and notices, laid over the picture as it is shown.
    Overlay& overlay() { return overlay_; }
    // Shows the last page again, with the overlay as it is now.
    void Redraw();
    // The window lost what it showed (restored, uncovered): the next
    // picture is sent whole, on whichever path it takes.
    void RepaintWhole() { windowWhole_ = false; }
    // What to do once the first page is on the screen: what the picture need
    // not wait for.
    void AfterFirstPresent(std::function<void()> then) { afterFirstPresent_ = std::move(then); }

private:
    // The picture the display scales, where there is one and the window
    // shows the page at a whole-number scale, nearest; else nullptr.
    ServerPicture* ScaledByServer() const;
    // The window's own pixels when the picture is drawn straight onto them:
    // on the software renderer at a scale that copies whole pixels, where a
    // texture would be one more copy of the page and SDL's scaling one more
    // pass over it. Else nullptr, and the renderer draws the picture.
    SDL_Surface* DrawableWindow() const;
    // Brings the server's picture or the window's pixels up to `page`, where
    // either is drawn on; false where the renderer draws the picture.
    bool DrawDirect(const PagePixels& page);
    // Brings `picture` up to `page`: only the changed spans converted, and
    // only their rectangles shown, unless the picture needs the whole page.
    void DrawOn(DirectPicture& picture, const PagePixels& page);
    // The last page, borders and overlay on `picture`, all shown.
    void DrawWholeOn(DirectPicture& picture);
    // Brings the texture up to `page` and copies it to the window: where the
    // texture keeps its pixels only the changed spans are converted, else
    // each changed rectangle whole, or the whole page after a new palette.
    void DrawPage(const PagePixels& page);
    // Converts the rectangles of our copy into the texture.
    void SendRects(const PageChanges& changes);
    // The texture's pixels in `rect` (all of them for nullptr), to write.
    PixelTarget LockTexture(const SDL_Rect* rect);
    // Copies the texture to the window: all of it, or where it changed when
    // the window still holds the rest.
    void CopyToWindow(const PageChanges& changes);
    // Lays the overlay over the page: the window then needs the whole page
    // again, to be rid of it.
    void DrawOverlay();

    struct Deleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    std::unique_ptr<SDL_Texture, Deleter> texture_;  // made when a renderer first draws
    std::unique_ptr<ServerPicture> serverPicture_;
    SDL_ScaleMode textureScaleMode_ = SDL_ScaleModeLinear;
    Overlay overlay_;
    Palette shownPalette_{};
    ColourTable colours_ = ArgbColours(shownPalette_);
    // The page shown. Renderers that do not keep a streaming texture's pixels
    // are sent each changed rectangle converted whole from it: no converted
    // copy of our own.
    PagePixels shownPage_{};
    bool textureCurrent_ = false;  // the texture holds shownPage_ through the shown palette
    Scaling scaling_;
    BlankClock clock_;
    bool presented_ = false;
    std::function<void()> afterFirstPresent_;
    bool keepsPixels_ = false;  // the window keeps what was drawn on it between frames
    // Pixel for pixel or by a whole number, nearest: a rectangle of the page
    // copies to exactly the window pixels that the whole page would.
    bool exactScale_ = false;
    // The window holds the whole picture, borders included, as last presented:
    // false after a fit. Whatever draws over the page must clear it, for the
    // frame it draws in and the one after, so that the page is copied whole.
    bool windowWhole_ = false;
};

}  // namespace tinsel
