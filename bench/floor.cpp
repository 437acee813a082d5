// tinsel-floor: the least a game like ours can cost, for bench/run to divide
// by. A window of the game's size (the largest whole-number scale of the
// picture the desktop has room for, as the game opens its own) and a
// texture, a whole 640 x 480 page through a 256-colour table into it every
// frame and shown scaled to the window, at the game's pace (a 20 ms pause,
// then the next blank of a 60 Hz clock), and an audio device open and silent.
// Runs until it is closed; then prints how many frames it showed. Its first
// frame is shown as soon as it can be, as the game's is.
//
// usage: tinsel-floor    TINSEL_WINDOWED=1: a window, else full screen;
//                        SDL_RENDER_DRIVER: the renderer the game chose;
//                        TINSEL_VERBOSE=1: the first frame's time on stderr
#include <SDL2/SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/picture/picture_fit.h"
#include "platform/sdl/host.h"

namespace {

constexpr int Width = 640, Height = 480;

void Silence(void*, Uint8* stream, int bytes) { std::memset(stream, 0, bytes); }

bool EnvironmentSays(const char* name, const char* value) {
    const char* set = std::getenv(name);
    return set != nullptr && std::strcmp(set, value) == 0;
}

}  // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 256;
    want.callback = Silence;
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio != 0) SDL_PauseAudioDevice(audio, 0);

    const Uint32 flags =
        SDL_WINDOW_RESIZABLE |
        (EnvironmentSays("TINSEL_WINDOWED", "1") ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Rect usable{0, 0, Width, Height};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int scale = tinsel::WindowScale(usable.w, usable.h);
    SDL_Window* window = SDL_CreateWindow("Tinsel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Width * scale, Height * scale, flags);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) return 1;
    SDL_RenderSetLogicalSize(renderer, Width, Height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, Width, Height);

    static std::array<uint8_t, Width * Height> page;
    for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(i * 7 + i / Width);
    std::array<uint32_t, 256> colours;
    for (uint32_t i = 0; i < 256; ++i) colours[i] = 0xFF000000u | i << 16 | (255 - i) << 8 | i;

    const Clock::time_point start = Clock::now();
    const auto blank = [start](int64_t k) {
        return start + std::chrono::nanoseconds(k * 1'000'000'000 / 60);
    };
    long frames = 0;
    int64_t k = 0;
    for (bool running = true; running;) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return 1;
        for (int y = 0; y < Height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
            for (int x = 0; x < Width; ++x) row[x] = colours[page[y * Width + x]];
        }
        SDL_UnlockTexture(texture);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (frames++ == 0 && EnvironmentSays("TINSEL_VERBOSE", "1"))
            std::fprintf(stderr, "tinsel-floor: first frame %lld ms after start\n",
                         static_cast<long long>(tinsel::MillisecondsSinceStart()));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
        while (blank(k) <= Clock::now()) ++k;
        std::this_thread::sleep_until(blank(k));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("tinsel-floor: %ld frames in %.1f s\n", frames, seconds);
    if (audio != 0) SDL_CloseAudioDevice(audio);
    SDL_Quit();
    return 0;
}
