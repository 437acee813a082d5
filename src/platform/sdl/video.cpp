#include "platform/sdl/video.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_mouse.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/base/diagnostics.h"
#include "platform/base/memory.h"
#include "platform/sdl/host.h"
#include "platform/picture/picture_fit.h"

namespace tinsel {

namespace {

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

bool EnvironmentSays(const char* name, std::string_view value) {
    const char* set = std::getenv(name);
    return set != nullptr && set == value;
}

bool Windowed() { return EnvironmentSays("TINSEL_WINDOWED", "1"); }

// TINSEL_VERBOSE=1: the renderer and the first frame's time on stderr, for the
// figures in bench/run.
bool Verbose() { return EnvironmentSays("TINSEL_VERBOSE", "1"); }

// SDL's default renderer, unless OpenGL would be drawn by the CPU: then SDL's
// software renderer on the window's own framebuffer, which only copies the
// picture and needs no GL at all. SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION in the environment win over both choices.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && GlDrawnByCpu(window)) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // Only the software renderer has a window surface; on X11 SDL would show it
    // through GL as well.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

// The icon artgen drew for the desktop, at WindowIconSize.
extern "C" const uint8_t tinsel_window_icon_begin[];
extern "C" const uint8_t tinsel_window_icon_end[];

namespace {

constexpr int WindowIconSize = 128;

void SetWindowIcon(SDL_Window* window) {
    constexpr size_t bytes = WindowIconSize * WindowIconSize * sizeof(uint32_t);
    // The two symbols bound the one blob the assembler laid down.
    // cppcheck-suppress comparePointers
    if (static_cast<size_t>(tinsel_window_icon_end - tinsel_window_icon_begin) != bytes) return;
    // SDL only reads the pixels, whatever the pointer's constness.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(tinsel_window_icon_begin), WindowIconSize, WindowIconSize, 32,
        WindowIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    // SDL keeps a copy of its own.
    ForgetReadOnlyPages({tinsel_window_icon_begin, bytes});
}

// The window's size: the picture at the largest whole-number scale that the
// desktop's usable area (without panels) has room for.
int OpeningScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return WindowScale(usable.w, usable.h);
}

// The largest whole-number scale at which the picture fits the window.
int WholeScale(int width, int height) {
    return std::max(1, std::min(width / ScreenWidth, height / ScreenHeight));
}

// The picture centred on a window at a whole-number scale, and the four
// borders around it: rectangles of the window's pixels.
struct WindowLayout {
    int scale = 1;
    PageRect picture;
    std::array<SDL_Rect, 4> borders;
};

WindowLayout CentredLayout(int windowWidth, int windowHeight) {
    const int scale = WholeScale(windowWidth, windowHeight);
    const int width = ScreenWidth * scale, height = ScreenHeight * scale;
    const int x = (windowWidth - width) / 2, y = (windowHeight - height) / 2;
    return {scale,
            {x, y, width, height},
            {{{0, 0, windowWidth, y},
              {0, y + height, windowWidth, windowHeight - y - height},
              {0, y, x, height},
              {x + width, y, windowWidth - x - width, height}}}};
}

// Where the page's pixels go on the window's own.
PixelTarget PictureOn(const SDL_Surface& surface, const WindowLayout& layout) {
    const PageRect& p = layout.picture;
    auto* corner = static_cast<uint8_t*>(surface.pixels) + ptrdiff_t{p.y} * surface.pitch +
                   ptrdiff_t{p.x} * static_cast<int>(sizeof(uint32_t));
    return {reinterpret_cast<uint32_t*>(corner), surface.pitch, layout.scale};
}

}  // namespace

SdlVideo::SdlVideo(bool fullscreen, Scaling scaling) : scaling_(scaling) {
    // Full screen at the desktop's mode: the screen's own mode never changes.
    const uint32_t flags =
        SDL_WINDOW_RESIZABLE | (fullscreen && !Windowed() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const int scale = PageScalesWindow() ? 1 : OpeningScale();
    window_.reset(SDL_CreateWindow("Tinsel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   ScreenWidth * scale, ScreenHeight * scale, flags));
    if (!window_) throw SdlFailure("No window");
    WatchForLoss(window_.get());
    SetWindowIcon(window_.get());
    SDL_SetWindowMinimumSize(window_.get(), ScreenWidth / 2, ScreenHeight / 2);
    // No vsync: the game's own clock paces the frames.
    renderer_.reset(CreateRenderer(window_.get()));
    if (!renderer_) throw SdlFailure("No renderer");
    if (Verbose()) Warn("renderer ", RendererName());
    // The picture keeps its shape; the rest of the screen stays black.
    SDL_RenderSetLogicalSize(renderer_.get(), ScreenWidth, ScreenHeight);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    FitPicture();
    SDL_ShowCursor(Fullscreen() ? SDL_DISABLE : SDL_ENABLE);
    // Black at once, the picture's first frame to come.
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
}

std::string SdlVideo::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "unknown";
}

bool SdlVideo::WindowedByEnvironment() { return Windowed(); }

bool SdlVideo::Fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlVideo::SetFullscreen(bool fullscreen) {
    const uint32_t flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(window_.get(), flags) != 0) {
        Warn("cannot switch full screen: ", SDL_GetError());
        return false;
    }
    // The pointer has nothing to point at over the full-screen picture.
    SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
    FitPicture();
    return true;
}

void SdlVideo::FitPicture() {
    RedrawWholeNextPresent();
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) return;
    const PictureFit fit = ChoosePictureFit(width, height, scaling_);
    SDL_RenderSetIntegerScale(renderer_.get(), fit.wholeNumber ? SDL_TRUE : SDL_FALSE);
    textureScaleMode_ = fit.sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (texture_) SDL_SetTextureScaleMode(texture_.get(), textureScaleMode_);
    const bool wholePixels =
        (width == ScreenWidth && height == ScreenHeight) || (fit.wholeNumber && fit.sharp);
    path_ = ChoosePresentPath(wholePixels);
}

// The one rule: where SDL draws with the CPU (its software renderer, on the
// window's own pixels, which keep what was drawn between frames) and each
// page pixel is a whole square of window pixels, the page goes straight onto
// the window: a texture would be one more copy of it and SDL's scaling one
// more pass over it. Everywhere else, SDL's renderer draws a texture.
SdlVideo::PresentPath SdlVideo::ChoosePresentPath(bool wholePixels) const {
    if (!wholePixels || RendererName() != "software") return PresentPath::Texture;
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    // Our colours are 0xFFRRGGBB: the window must take them as they are.
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGB888)
        return PresentPath::Texture;
    return PresentPath::WindowSurface;
}

void SdlVideo::WaitForVerticalBlank() {
    // Our blanks begin with the first frame, which is shown at once: the
    // phase of a clock of our own is ours to choose.
    if (!presented_) {
        clock_ = BlankClock();
        return;
    }
    clock_.WaitForNextBlank(SleepUntil);
}

void SdlVideo::Present(const PagePixels& page, const Palette& palette) {
    // Keeps the window alive; the events stay queued for the pause to handle.
    SDL_PumpEvents();
    if (palette != shownPalette_) {
        shownPalette_ = palette;
        colours_ = ArgbColours(palette);
        RedrawWholeNextPresent();
    }
    Draw(page);
    if (presented_) return;
    presented_ = true;
    if (Verbose())
        Warn("first frame ", std::to_string(MillisecondsSinceStart()), " ms after start");
    if (afterFirstPresent_) std::exchange(afterFirstPresent_, nullptr)();
}

void SdlVideo::Redraw() {
    if (!presented_) return;
    RedrawWholeNextPresent();
    Draw(shownPage_);
}

void SdlVideo::Draw(const PagePixels& page) {
    switch (path_) {
        case PresentPath::WindowSurface: return DrawOnWindowSurface(page);
        case PresentPath::Texture: return DrawThroughTexture(page);
    }
}

void SdlVideo::DrawOnWindowSurface(const PagePixels& page) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    // SDL could not make the window's pixels anew (after a resize): the next
    // frame tries again, whole.
    if (surface == nullptr) return RedrawWholeNextPresent();
    const WindowLayout layout = CentredLayout(surface->w, surface->h);
    const PixelTarget pixels = PictureOn(*surface, layout);
    PageChanges& changes = changes_;
    if (wholeNext_) {
        shownPage_ = page;
        ConvertRect(shownPage_, colours_, WholePage, pixels);
        changes.count = 0;
    } else {
        ConvertChanges(page, shownPage_, colours_, pixels, changes);
    }
    // What is laid over the page is taken off by the next frame's whole page.
    const bool laidOver = overlay_.LayOver(pixels);
    if (wholeNext_ || laidOver) {
        SDL_FillRects(surface, layout.borders.data(), static_cast<int>(layout.borders.size()), 0);
        SDL_UpdateWindowSurface(window_.get());
    } else if (changes.count != 0) {
        auto& rects = windowRects_;
        const int scale = layout.scale;
        for (int i = 0; i < changes.count; ++i) {
            const PageRect& r = changes.rects[i];
            rects[i] = {layout.picture.x + r.x * scale, layout.picture.y + r.y * scale,
                        r.width * scale, r.height * scale};
        }
        SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), changes.count);
    }
    wholeNext_ = laidOver;
}

void SdlVideo::DrawThroughTexture(const PagePixels& page) {
    if (!texture_) {
        // The window surface's own format (X11's 24-bit colour): the software
        // renderer then copies rows rather than converting pixels.
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight));
        if (!texture_) throw SdlFailure("No texture");
        SDL_SetTextureScaleMode(texture_.get(), textureScaleMode_);
        wholeNext_ = true;
    }
    // A streaming texture's locked pixels are not what was written before:
    // each changed rectangle is converted whole from our copy of the page.
    PageChanges& changes = changes_;
    if (wholeNext_ || SendsWholePages()) {
        shownPage_ = page;
        changes.rects[0] = WholePage;
        changes.count = 1;
    } else {
        FindChanges(page, shownPage_, changes);
    }
    wholeNext_ = false;
    for (int i = 0; i < changes.count; ++i) {
        const PageRect& r = changes.rects[i];
        const SDL_Rect rect{r.x, r.y, r.width, r.height};
        ConvertRect(shownPage_, colours_, r, LockTexture(rect));
        SDL_UnlockTexture(texture_.get());
    }
    // A GPU's renderer may hand back any old buffer to draw on: all of it anew.
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    overlay_.Render(renderer_.get());
    SDL_RenderPresent(renderer_.get());
}

PixelTarget SdlVideo::LockTexture(const SDL_Rect& rect) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), &rect, &pixels, &pitch) != 0) {
        throw SdlFailure("Cannot draw the screen");
    }
    return {static_cast<uint32_t*>(pixels), pitch, 1};
}

}  // namespace tinsel
