// The window and its picture: pages shown through the palette, scaled to the
// screen, and a vertical blank of our own so that the game's speed does not
// depend on the monitor.
#pragma once

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/host.h"
#include "platform/sdl/overlay.h"
#include "platform/settings.h"

namespace tinsel {

// The blanks of a 60 Hz display that started at `start`: blank k comes at
// start + k/60 s. Deadlines are absolute, so waits do not drift.
class BlankClock {
public:
    static constexpr int Rate = 60;

    explicit BlankClock(SteadyTime start = std::chrono::steady_clock::now()) : start_(start) {}

    SteadyTime Start() const { return start_; }
    // The first blank strictly after `now`.
    SteadyTime NextBlank(SteadyTime now) const;
    // Sleeps until the next blank after now and returns its time.
    SteadyTime WaitForNextBlank() const;

private:
    SteadyTime start_;
};

using ColourTable = std::array<uint32_t, 256>;

// The palette as the texture's 32-bit pixels: 0xFFRRGGBB, opaque.
ColourTable ArgbColours(const Palette& palette);

// The largest whole-number scale of the picture that fits a desktop area of
// this size; 1 when not even one does.
int WindowScale(int usableWidth, int usableHeight);

// Pixels compared together by FindChanges; the rows whose changes it gathers
// into rectangles; and the gap, in spans, below which two runs of changes in a
// band are one rectangle: each costs SDL a call or two, and each span between
// them a conversion and a copy of 64 bytes.
constexpr int ChangeSpan = 16;
constexpr int BandRows = 16;
constexpr int JoinedGapSpans = 4;

struct PageRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PageRect&) const = default;
};

constexpr PageRect WholePage{0, 0, ScreenWidth, ScreenHeight};

// Writes a rectangle of the page through the colour table into rows of 32-bit
// pixels `pitchBytes` apart, the rectangle's top left pixel first.
void ConvertRect(const PagePixels& page, const ColourTable& colours, const PageRect& rect,
                 uint32_t* pixels, int pitchBytes);

// Where a page differs from the one before: in each band of rows a rectangle
// a run of changed spans, joined to a rectangle of the same columns above.
struct PageChanges {
    static constexpr int MostRectsInABand =
        (ScreenWidth / ChangeSpan + JoinedGapSpans) / (JoinedGapSpans + 1);
    std::array<PageRect, ScreenHeight / BandRows * MostRectsInABand> rects{};
    int count = 0;
    int spans = 0;  // spans of ChangeSpan pixels that differ
};

// Brings `shown` up to `page`, and says where they differed. A frame of play
// changes about one span in twenty-five, of the title's wobble one in three.
PageChanges FindChanges(const PagePixels& page, PagePixels& shown);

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

private:
    // Sends the changed rectangles of our copy to the texture, and copies the
    // texture to the window: all of it, or where it changed when the window
    // still holds the rest.
    void DrawPage(const PageChanges& changes);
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
    std::unique_ptr<SDL_Texture, Deleter> texture_;
    Overlay overlay_;
    Palette shownPalette_{};
    ColourTable colours_ = ArgbColours(shownPalette_);
    // The page shown. The texture is sent only the rectangles that change,
    // each converted whole from the page: right on renderers that do not keep
    // a streaming texture's pixels, and no converted copy of our own.
    PagePixels shownPage_{};
    bool textureCurrent_ = false;  // the texture holds shownPage_ through the shown palette
    Scaling scaling_;
    BlankClock clock_;
    bool presented_ = false;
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
