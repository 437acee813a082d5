/*
 * Draws the game's palette-indexed pages in an SDL window and paces them by a software clock.
 * Present turns a page into ARGB pixels through a colour table, rebuilt only when the palette
 * changes, writes them into a streaming texture and has the renderer scale that to the window.
 * WaitForVerticalBlank only waits for the clock's next tick and draws nothing, so the caller pairs
 * the two. The constructor makes window, renderer and texture in that order, as each needs the one
 * before.
 */
#include "platform/sdl_video.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_mouse.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/picture_fit.h"

namespace tinsel {

namespace {

using std::chrono::steady_clock;

// Closer than this to a deadline, sleeping could overshoot it; spin instead.
constexpr auto SpinMargin = std::chrono::microseconds(200);
constexpr int64_t NanosecondsPerSecond = 1'000'000'000;

// SDL_GetError gives the latest failure's text, so build this before another SDL call can replace
// it.
std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// Only the exact value "1" counts. It overrides the full-screen choice at start-up; SetFullscreen
// does not ask it.
bool Windowed() {
    const char* value = std::getenv("TINSEL_WINDOWED");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

// A deadline already past returns at once. With 5 ms to go the thread sleeps about 4.8 ms, then
// yields in a loop for the last 200 us.
void SleepUntil(SteadyTime deadline) {
    if (steady_clock::now() < deadline - SpinMargin) {
        std::this_thread::sleep_until(deadline - SpinMargin);
    }
    while (steady_clock::now() < deadline) std::this_thread::yield();
}

// Gives the first blank strictly after `now`, or start_ itself while that is still to come. Blanks
// are reckoned from start_, not from the one before, so rounding does not add up.
SteadyTime BlankClock::NextBlank(SteadyTime now) const {
    if (now < start_) return start_;
    const auto blankTime = [this](int64_t k) {
        return start_ + std::chrono::nanoseconds(k * NanosecondsPerSecond / Rate);
    };
    const int64_t elapsed = std::chrono::nanoseconds(now - start_).count();
    // Both divisions round down, so this k can be too early. At a Rate of 60, an elapsed
    // 16,666,666 ns gives k = 0, though blank 1 falls at just that time; the loop steps on to k =
    // 2, at 33,333,333 ns.
    int64_t k = elapsed * Rate / NanosecondsPerSecond;
    while (blankTime(k) <= now) ++k;
    return blankTime(k);
}

SteadyTime BlankClock::WaitForNextBlank() const {
    const SteadyTime blank = NextBlank(steady_clock::now());
    SleepUntil(blank);
    return blank;
}

// Alpha is full for every entry: red 255, green 128, blue 0 becomes 0xFFFF8000.
ColourTable ArgbColours(const Palette& palette) {
    ColourTable colours;
    for (size_t i = 0; i < palette.size(); ++i) {
        const Rgb& c = palette[i];
        colours[i] = 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
    }
    return colours;
}

// `pitchBytes` may be more than a row's pixels take, so rows are stepped in bytes, not in pixels.
void ConvertPage(const PagePixels& page, const ColourTable& colours, uint32_t* pixels,
                 int pitchBytes) {
    const uint8_t* source = page.data();
    auto* row = reinterpret_cast<uint8_t*>(pixels);
    for (int y = 0; y < ScreenHeight; ++y, source += ScreenWidth, row += pitchBytes) {
        uint32_t* target = reinterpret_cast<uint32_t*>(row);
        for (int x = 0; x < ScreenWidth; ++x) target[x] = colours[source[x]];
    }
}

SdlVideo::SdlVideo(bool fullscreen, Scaling scaling) : scaling_(scaling) {
    // Full screen at the desktop's mode: the screen's own mode never changes.
    const uint32_t flags =
        SDL_WINDOW_RESIZABLE | (fullscreen && !Windowed() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow("Tinsel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   ScreenWidth, ScreenHeight, flags));
    if (!window_) throw SdlFailure("No window");
    SDL_SetWindowMinimumSize(window_.get(), ScreenWidth / 2, ScreenHeight / 2);
    // No vsync: the game's own clock paces the frames.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) throw SdlFailure("No renderer");
    // The picture keeps its shape; the rest of the screen stays black.
    SDL_RenderSetLogicalSize(renderer_.get(), ScreenWidth, ScreenHeight);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight));
    if (!texture_) throw SdlFailure("No texture");
    // Needs the renderer for its output size and the texture to set its filter, so it follows
    // both.
    FitPicture();
    SDL_ShowCursor(Fullscreen() ? SDL_DISABLE : SDL_ENABLE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
}

bool SdlVideo::Fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// On failure the cursor and the fit stay as they were.
bool SdlVideo::SetFullscreen(bool fullscreen) {
    const uint32_t flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(window_.get(), flags) != 0) {
        std::fprintf(stderr, "tinsel: cannot switch full screen: %s\n", SDL_GetError());
        return false;
    }
    // The pointer has nothing to point at over the full-screen picture.
    SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
    FitPicture();
    return true;
}

void SdlVideo::FitPicture() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) return;
    const PictureFit fit = ChoosePictureFit(width, height, scaling_);
    SDL_RenderSetIntegerScale(renderer_.get(), fit.wholeNumber ? SDL_TRUE : SDL_FALSE);
    SDL_SetTextureScaleMode(texture_.get(),
                            fit.sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlVideo::WaitForVerticalBlank() { clock_.WaitForNextBlank(); }

void SdlVideo::Present(const PagePixels& page, const Palette& palette) {
    // Keeps the window alive; the events stay queued for the pause to handle.
    SDL_PumpEvents();
    if (palette != shownPalette_) {
        shownPalette_ = palette;
        colours_ = ArgbColours(palette);
    }
    void* pixels = nullptr;
    int pitch = 0;
    // The locked memory is for writing only and need not hold the last picture, so ConvertPage has
    // to fill every pixel.
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) {
        throw SdlFailure("Cannot draw the screen");
    }
    ConvertPage(page, colours_, static_cast<uint32_t*>(pixels), pitch);
    SDL_UnlockTexture(texture_.get());
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace tinsel
