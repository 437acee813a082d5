#include "platform/sdl_platform.h"

#include <SDL2/SDL.h>
#include <sys/prctl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/sdl_audio.h"
#include "platform/sdl_input.h"
#include "platform/sdl_music.h"
#include "platform/sdl_video.h"

namespace tinsel {

namespace {

void ShowErrorBoxOver(SDL_Window* parent, const std::string& caption,
                      const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), message.c_str(), parent);
}

// SDL's video for as long as the platform lives.
class SdlSession {
public:
    SdlSession() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("No display: ") + SDL_GetError());
        }
        if (!ShowsAScreen()) {
            SDL_Quit();
            throw std::runtime_error("No display: no screen to show the game on");
        }
        // The default slack of 50 us would make every short sleep late.
        prctl(PR_SET_TIMERSLACK, 1UL);
    }
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    // With no screen SDL falls back to drivers that draw nowhere; the game
    // would run unseen. Only a run that asks for one by name gets it.
    static bool ShowsAScreen() {
        const char* current = SDL_GetCurrentVideoDriver();
        if (current == nullptr) return false;
        const std::string_view driver = current;
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool invisible = driver == "offscreen" || driver == "dummy";
        return !invisible || (asked != nullptr && driver == asked);
    }
};

class SdlPlatform final : public Platform {
public:
    SdlPlatform() : mixer_(CreateSdlMixer()), music_(CreateSdlMusicPlayer("")) {
        SDL_StartTextInput();
    }

    Video& video() override { return video_; }
    Mixer& mixer() override { return *mixer_; }
    MusicPlayer& music() override { return *music_; }
    void Pause(int milliseconds, InputSink& sink) override;
    void ShowError(const std::string& caption, const std::string& message) override {
        ShowErrorBoxOver(video_.window(), caption, message);
    }

private:
    SdlSession session_;
    SdlVideo video_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<MusicPlayer> music_;
    KeyboardInput input_;
};

// SDL waits in whole milliseconds and may round up, so it waits for events
// until a little before the deadline and a precise sleep does the rest.
void SdlPlatform::Pause(int milliseconds, InputSink& sink) {
    using std::chrono::duration_cast, std::chrono::steady_clock;
    using Ms = std::chrono::milliseconds;
    const SteadyTime deadline = steady_clock::now() + Ms(milliseconds);
    SDL_Event event;
    while (!sink.Ended()) {
        const auto wait = duration_cast<Ms>(deadline - steady_clock::now()).count() - 1;
        if (wait <= 0) break;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0) input_.Dispatch(event, sink);
    }
    if (sink.Ended()) return;
    SleepUntil(deadline);
    while (!sink.Ended() && SDL_PollEvent(&event) != 0) input_.Dispatch(event, sink);
}

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform() { return std::make_unique<SdlPlatform>(); }

void ShowErrorBox(const std::string& caption, const std::string& message) {
    ShowErrorBoxOver(nullptr, caption, message);
}

}  // namespace tinsel
