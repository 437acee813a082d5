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
#include "platform/settings.h"

namespace tinsel {

using SteadyTime = std::chrono::steady_clock::time_point;

// Sleeps until `deadline`, and no earlier. With the platform's timer slack of
// 1 ns the kernel wakes us some tens of microseconds after it: close enough for
// a 60 Hz grid, and no spin burns the core meanwhile.
void SleepUntil(SteadyTime deadline);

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

// Writes the page through the colour table into rows of 32-bit pixels
// `pitchBytes` apart.
void ConvertPage(const PagePixels& page, const ColourTable& colours, uint32_t* pixels,
                 int pitchBytes);

// Pixels compared and converted together by ConvertChanges.
constexpr int ChangeSpan = 16;

// Brings `shown` up to `page`, and `pixels` (which hold `shown` converted) with
// it: only the spans of ChangeSpan pixels that differ are converted. A frame of
// play changes about one span in twenty. Returns how many spans changed.
int ConvertChanges(const PagePixels& page, const ColourTable& colours, PagePixels& shown,
                   uint32_t* pixels, int pitchBytes);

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
    // Switches between full screen and the window; false if SDL refused.
    bool SetFullscreen(bool fullscreen);
    // Fits the picture to the window's size again, after a resize.
    void FitPicture();
    // Restarts the blanks from now, after a time in which no ticks ran.
    void ReanchorClock() { clock_ = BlankClock(); }

private:
    struct Deleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    std::unique_ptr<SDL_Texture, Deleter> texture_;
    Palette shownPalette_{};
    ColourTable colours_ = ArgbColours(shownPalette_);
    // The page the texture holds, once it holds a whole one.
    PagePixels shownPage_{};
    bool textureWhole_ = false;
    Scaling scaling_;
    BlankClock clock_;
    bool presented_ = false;
    bool keepsPixels_ = false;   // the window keeps what was drawn on it between frames
    bool bordersDrawn_ = false;  // the black around the picture, since the last fit
};

}  // namespace tinsel
