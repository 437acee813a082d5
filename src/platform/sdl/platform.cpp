#include "platform/sdl/platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/diagnostics.h"
#include "platform/input/gamepad.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/host.h"
#include "platform/sdl/input.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/music.h"
#include "platform/sdl/video.h"
#include "platform/settings/settings.h"

namespace tinsel {

namespace {

void ShowErrorBoxOver(SDL_Window* parent, const std::string& caption, const std::string& message) {
    SayLine(Joined(caption, ": ", message));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), message.c_str(), parent);
}

// SDL's video for as long as the platform lives.
class SdlSession {
public:
    SdlSession() {
        CatchWindowLoss();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("No display: ") + SDL_GetError());
        }
        if (!ShowsAScreen()) {
            SDL_Quit();
            throw std::runtime_error("No display: no screen to show the game on");
        }
        PrepareTimers();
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

std::optional<std::string> KeyName(std::string_view name) {
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return std::string(SDL_GetKeyName(key));
}

KeyBindings BindingsOf(const Settings& settings) {
    std::array<SDL_Keycode, ActionCount> keys{};
    for (int i = 0; i < ActionCount; ++i) keys[i] = SDL_GetKeyFromName(settings.keys[i].c_str());
    return KeyBindings(keys);
}

PadTime PadNow() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<PadTime>(sinceStart);
}

class SdlPlatform final : public Platform {
public:
    SdlPlatform()
        : settingsPath_(SettingsFile()),
          settings_(LoadSettings(settingsPath_, KeyName)),
          video_(settings_.fullscreen, settings_.scaling),
          input_(BindingsOf(settings_)) {
        SDL_StartTextInput();
        // The first picture need not wait for them: the first sound comes
        // with the intro, after the start-up fade. Nor for the settings file
        // a first start writes, which waits for the disk.
        video_.AfterFirstPresent([this] {
            OpenSoundAndPads();
            KeepDefaultSettings(settingsPath_);
        });
    }

    Video& video() override { return video_; }
    // Asked for before the first picture, they open then.
    Mixer& mixer() override {
        OpenSoundAndPads();
        return *mixer_;
    }
    MusicPlayer& music() override {
        OpenSoundAndPads();
        return *music_;
    }
    void Pause(int milliseconds, InputSink& sink) override;
    void ShowError(const std::string& caption, const std::string& message) override {
        ShowErrorBoxOver(video_.window(), caption, message);
    }
    void ShowNotice(const std::string& text, NoticeLength length) override;
    void SetNoticeFont(const Font& font) override { video_.overlay().SetFont(font); }

private:
    void OpenSoundAndPads();
    void CloseSoundWhenSilent();
    void WaitHandlingInput(SteadyTime deadline, InputSink& sink);
    void Handle(const SDL_Event& event, InputSink& sink);
    void OnWindowEvent(const SDL_WindowEvent& window, InputSink& sink);
    void Apply(Shortcut shortcut);
    void ToggleFullscreen();
    bool Held() const { return pausedByKey_ || heldByFocus_; }
    void Hold(InputSink& sink);
    void HandleWhileHeld(const SDL_Event& event, InputSink& sink);

    SdlSession session_;
    std::filesystem::path settingsPath_;
    Settings settings_;
    SdlVideo video_;
    std::shared_ptr<AudioDevice> sound_;
    std::unique_ptr<SdlMixer> mixer_;
    std::unique_ptr<SdlMusic> music_;
    KeyboardInput input_;
    std::optional<SdlGamepads> pads_;
    GamepadInput gamepad_;
    bool hadFocus_ = false;     // a bare X server never gives it: such a window is never held
    bool heldByFocus_ = false;  // the game waits for the window to come back
    bool pausedByKey_ = false;  // the game waits for the player's P or Start
};

void SdlPlatform::OpenSoundAndPads() {
    if (mixer_) return;
    sound_ = AudioDevice::Shared();
    mixer_ = std::make_unique<SdlMixer>();
    mixer_->SetVolume(settings_.effectVolume);
    music_ = std::make_unique<SdlMusic>(settings_.soundfont, settings_.musicVolume);
    pads_.emplace();
}

void SdlPlatform::Pause(int milliseconds, InputSink& sink) {
    const SteadyTime deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    if (music_) {
        music_->TopUp();
        CloseSoundWhenSilent();
    }
    WaitHandlingInput(deadline, sink);
    if (Held()) Hold(sink);
    // A window another program destroyed is closed as far as the game goes.
    if (WindowLost() && !sink.Ended()) sink.FormClose();
    ReportTick(sink.Screen());
}

// Nothing can sound while the effects and the music are both off: the device
// and its thread go until either comes back on.
void SdlPlatform::CloseSoundWhenSilent() {
    if (!ClosesSilentSound() || mixer_->Audible() || music_->Audible()) return;
    sound_->Suspend();
}

void SdlPlatform::ShowNotice(const std::string& text, NoticeLength length) {
    const auto shown = std::chrono::milliseconds(length == NoticeLength::Brief ? 1500 : 5000);
    video_.overlay().ShowNotice(text, std::chrono::steady_clock::now() + shown);
}

// One wait on the display's connection a pause, when no input comes: SDL
// waits in whole milliseconds, so the wait ends within one after the deadline
// (or the pad's next repeat). That is early enough: the tick's blank comes
// 13 ms after the end of the pause at the soonest.
void SdlPlatform::WaitHandlingInput(SteadyTime deadline, InputSink& sink) {
    using Ms = std::chrono::milliseconds;
    SDL_Event event;
    while (!sink.Ended() && !Held()) {
        gamepad_.Repeat(PadNow(), sink);
        const auto repeat = gamepad_.NextRepeat();
        const SteadyTime wake = repeat ? std::min(deadline, SteadyTime(*repeat)) : deadline;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        const auto wait = std::chrono::ceil<Ms>(std::max(wake - now, SteadyTime::duration{}));
        if (WaitEventTimeout(&event, static_cast<int>(wait.count())) != 0) Handle(event, sink);
    }
    while (!sink.Ended() && !Held() && SDL_PollEvent(&event) != 0) Handle(event, sink);
}

void SdlPlatform::Handle(const SDL_Event& event, InputSink& sink) {
    if (event.type == SDL_WINDOWEVENT) return OnWindowEvent(event.window, sink);
    if (SdlGamepads::IsPadEvent(event.type)) {
        if (const auto pad = pads_->Translate(event)) Apply(gamepad_.Handle(*pad, PadNow(), sink));
        return;
    }
    if (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) gamepad_.KeyboardTyped();
    Apply(input_.Dispatch(event, sink));
}

void SdlPlatform::Apply(Shortcut shortcut) {
    switch (shortcut) {
        case Shortcut::ToggleFullscreen: ToggleFullscreen(); break;
        case Shortcut::Pause: pausedByKey_ = true; break;
        case Shortcut::None: break;
    }
}

void SdlPlatform::OnWindowEvent(const SDL_WindowEvent& window, InputSink& sink) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: video_.FitPicture(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hadFocus_ = true;
            heldByFocus_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Releases made in the background never reach us.
            gamepad_.ReleaseAll();
            heldByFocus_ = heldByFocus_ || (settings_.pauseOnFocusLoss && hadFocus_ &&
                                            sink.Screen() == InputScreen::Play);
            break;
        default: break;
    }
}

void SdlPlatform::ToggleFullscreen() {
    const bool fullscreen = !video_.Fullscreen();
    if (!video_.SetFullscreen(fullscreen)) return;
    // TINSEL_WINDOWED is this run's, not the player's choice: a switch made
    // under it is not kept.
    if (SdlVideo::WindowedByEnvironment()) return;
    Settings chosen = settings_;
    chosen.fullscreen = fullscreen;
    SaveSettings(settingsPath_, settings_, chosen);
    settings_ = chosen;
}

// No tick runs while the game is held, by the pause key or with the window
// away; the paused plate lies over the picture, the window is kept alive and
// a close still ends the program. Keys and buttons meanwhile are not the
// game's: only the pause key, Start and the full-screen switch count.
void SdlPlatform::Hold(InputSink& sink) {
    constexpr int WakeMilliseconds = 250;
    music_->SetPaused(true);
    gamepad_.ReleaseAll();
    video_.overlay().ShowPlate(true);
    SDL_Event event;
    while (Held() && !sink.Ended() && !WindowLost()) {
        // Each wake draws anew: a notice may have run out, the window been uncovered.
        video_.Redraw();
        if (WaitEventTimeout(&event, WakeMilliseconds) != 0) HandleWhileHeld(event, sink);
    }
    pausedByKey_ = heldByFocus_ = false;
    video_.overlay().ShowPlate(false);
    music_->SetPaused(false);
    // The time away is not made up.
    video_.ReanchorClock();
}

void SdlPlatform::HandleWhileHeld(const SDL_Event& event, InputSink& sink) {
    if (event.type == SDL_QUIT) sink.FormClose();
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window, sink);
    if (SdlGamepads::IsPadEvent(event.type)) {
        const auto pad = pads_->Translate(event);  // plugged in or out, or pressed
        if (pad && pad->kind == PadEvent::Kind::ButtonDown && pad->button == PadButton::Start) {
            pausedByKey_ = false;
        }
    }
    switch (input_.ShortcutWhileHeld(event)) {
        case Shortcut::Pause: pausedByKey_ = false; break;
        case Shortcut::ToggleFullscreen: ToggleFullscreen(); break;
        case Shortcut::None: break;
    }
}

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform() {
    WaitUntilSoundMayStart();
    EnterPlayersFolder();
    return std::make_unique<SdlPlatform>();
}

void ShowErrorBox(const std::string& caption, const std::string& message) {
    ShowErrorBoxOver(nullptr, caption, message);
}

}  // namespace tinsel
