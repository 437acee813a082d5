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
#include <utility>
#include <vector>

#include "platform/base/diagnostics.h"
#include "platform/input/gamepad.h"
#include "platform/input/key_hints.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/host.h"
#include "platform/sdl/input.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/music.h"
#include "platform/sdl/video.h"
#include "platform/settings/settings.h"
#include "platform/input/virtual_keys.h"

namespace tinsel {

namespace {

void ShowErrorBoxOver(SDL_Window* parent, const std::string& caption, const std::string& message) {
    SayLine(Joined(caption, ": ", message));
    WhileBoxShows([&] {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), message.c_str(), parent);
    });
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
    ~SdlSession() {
        SDL_Quit();
        SessionEnded();
    }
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
    void ShowNoticeWith(const std::string& text, const std::vector<ArgbPicture>& pictures) override;
    void ShowKeyHints(KeyHints hints) override;
    void SetNoticeFont(const Font& font) override { video_.overlay().SetFont(font); }

private:
    void OpenSoundAndPads();
    void CloseSoundWhenSilent();
    void WaitHandlingInput(SteadyTime deadline, InputSink& sink);
    void Handle(const SDL_Event& event, InputSink& sink);
    void OnWindowEvent(const SDL_WindowEvent& window, InputSink& sink);
    void Apply(Shortcut shortcut, InputSink& sink);
    void ToggleFullscreen();
    bool Held() const { return pausedByKey_ || heldByFocus_ || askingToLeave_; }
    void Hold(InputSink& sink);
    void HandleWhileHeld(const SDL_Event& event, InputSink& sink);
    void Answer(LeaveAnswer answer);
    // The player's last key or button was a controller's, or, before any,
    // a controller is plugged in.
    bool PadInUse() const;
    void UsedPad(bool pad);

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
    bool hadFocus_ = false;       // a bare X server never gives it: such a window is never held
    bool heldByFocus_ = false;    // the game waits for the window to come back
    bool pausedByKey_ = false;    // the game waits for the player's P or Start
    bool askingToLeave_ = false;  // the first Escape or Back asks before the game is left
    bool leaving_ = false;        // the second one: the game hears Escape as the hold ends
    std::optional<bool> padUsedLast_;
    KeyHints hints_ = KeyHints::None;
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
    const auto now = std::chrono::steady_clock::now();
    if (text.empty()) return video_.overlay().ShowNotice(text, now);
    if (length == NoticeLength::Lasting)
        return video_.overlay().ShowNotice(text, SteadyTime::max(), {}, true);
    const auto shown = std::chrono::milliseconds(length == NoticeLength::Brief ? 1500 : 5000);
    video_.overlay().ShowNotice(text, now + shown);
}

// Long enough to take in the new ornament beside the level's number.
void SdlPlatform::ShowNoticeWith(const std::string& text,
                                 const std::vector<ArgbPicture>& pictures) {
    const auto shown = std::chrono::milliseconds(2500);
    video_.overlay().ShowNotice(text, std::chrono::steady_clock::now() + shown, pictures);
}

void SdlPlatform::ShowKeyHints(KeyHints hints) {
    hints_ = hints;
    video_.overlay().ShowHints(HintLine(hints, PadInUse()), std::chrono::steady_clock::now());
}

bool SdlPlatform::PadInUse() const {
    if (padUsedLast_) return *padUsedLast_;
    return pads_ && pads_->Any();
}

// The hints shown change their words with the player's hands.
void SdlPlatform::UsedPad(bool pad) {
    const bool before = PadInUse();
    padUsedLast_ = pad;
    if (pad != before && hints_ != KeyHints::None) ShowKeyHints(hints_);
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
        if (const auto pad = pads_->Translate(event)) {
            if (pad->kind == PadEvent::Kind::ButtonDown) UsedPad(true);
            Apply(gamepad_.Handle(*pad, PadNow(), sink), sink);
        }
        return;
    }
    if (event.type == SDL_KEYDOWN) UsedPad(false);
    if (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) gamepad_.KeyboardTyped();
    Apply(input_.Dispatch(event, sink), sink);
}

void SdlPlatform::Apply(Shortcut shortcut, InputSink& sink) {
    switch (shortcut) {
        case Shortcut::ToggleFullscreen: ToggleFullscreen(); break;
        case Shortcut::Pause: pausedByKey_ = true; break;
        case Shortcut::AskToLeave:
            askingToLeave_ = true;
            video_.overlay().ShowLeaveQuestion(sink.Screen(), PadInUse());
            break;
        case Shortcut::None: break;
    }
}

void SdlPlatform::OnWindowEvent(const SDL_WindowEvent& window, InputSink& sink) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: video_.FitPicture(); break;
        // Shown again, restored or uncovered, the window has lost what it
        // showed: it is drawn whole at once, not at the next tick's picture.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: video_.Redraw(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hadFocus_ = true;
            heldByFocus_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Releases made in the background never reach us.
            gamepad_.ReleaseAll();
            heldByFocus_ =
                heldByFocus_ || (settings_.pauseOnFocusLoss && hadFocus_ && Holds(sink.Screen()));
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
    // Said on the screen, as a failed score save is: stderr is seen by few.
    if (!SaveSettings(settingsPath_, settings_, chosen)) {
        ShowNotice("the settings were not saved:\nthe choice holds until you quit",
                   NoticeLength::Long);
    }
    settings_ = chosen;
}

// No tick runs while the game is held, by the pause key, with the window
// away or while it asks whether to leave; the paused plate (or the question)
// lies over the picture, the window is kept alive and a close still ends the
// program. Keys and buttons meanwhile are not the game's: only the pause key,
// Start and the full-screen switch count, and the answer to the question. A
// second Escape reaches the game as the hold ends, and leaves as it always did.
void SdlPlatform::Hold(InputSink& sink) {
    constexpr int WakeMilliseconds = 250;
    music_->SetPaused(true);
    gamepad_.ReleaseAll();
    video_.overlay().ShowPlate(!askingToLeave_);
    SDL_Event event;
    while (Held() && !sink.Ended() && !WindowLost()) {
        // Each wake draws anew: a notice may have run out, the window been uncovered.
        video_.Redraw();
        if (WaitEventTimeout(&event, WakeMilliseconds) != 0) HandleWhileHeld(event, sink);
    }
    pausedByKey_ = heldByFocus_ = askingToLeave_ = false;
    video_.overlay().ShowPlate(false);
    video_.overlay().HideLeaveQuestion();
    music_->SetPaused(false);
    // The time away is not made up.
    video_.ReanchorClock();
    if (std::exchange(leaving_, false) && !sink.Ended()) {
        sink.FormKeyDown(VkEscape);
        if (!sink.Ended()) sink.FormKeyPress(CharEscape);
    }
}

// The key that answered is no key of the game's: the letter it typed, which
// waits in the queue behind it, goes too.
void SdlPlatform::Answer(LeaveAnswer answer) {
    if (answer == LeaveAnswer::None) return;
    askingToLeave_ = false;
    leaving_ = answer == LeaveAnswer::Leave;
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_TEXTINPUT);
}

void SdlPlatform::HandleWhileHeld(const SDL_Event& event, InputSink& sink) {
    if (event.type == SDL_QUIT) sink.FormClose();
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window, sink);
    if (SdlGamepads::IsPadEvent(event.type)) {
        const auto pad = pads_->Translate(event);  // plugged in or out, or pressed
        if (pad && pad->kind == PadEvent::Kind::ButtonDown) {
            UsedPad(true);
            if (askingToLeave_) {
                return Answer(pad->button == PadButton::Back ? LeaveAnswer::Leave
                                                             : LeaveAnswer::PlayOn);
            }
            if (pad->button == PadButton::Start) pausedByKey_ = false;
        }
    }
    if (askingToLeave_) {
        const LeaveAnswer answer = input_.AnswerToLeave(event);
        if (answer != LeaveAnswer::None) return Answer(answer);
    }
    switch (input_.ShortcutWhileHeld(event)) {
        case Shortcut::Pause: pausedByKey_ = false; break;
        case Shortcut::ToggleFullscreen: ToggleFullscreen(); break;
        case Shortcut::AskToLeave:  // Escape is an answer here, never a question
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
