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
#include "platform/files/data_files.h"
#include "platform/input/gamepad.h"
#include "platform/input/key_hints.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/host.h"
#include "platform/sdl/input.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/music.h"
#include "platform/options/options.h"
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
    const auto keyOf = [&](int action) {
        return SDL_GetKeyFromName(settings.keys[action].c_str());
    };
    std::array<SDL_Keycode, MoveCount> moves{};
    for (int i = 0; i < MoveCount; ++i) moves[i] = keyOf(i);
    return KeyBindings(moves, keyOf(static_cast<int>(Action::Pause)));
}

// O or F1, pressed afresh and without Ctrl or Alt.
bool OpensOptions(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    if ((event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0) return false;
    return event.key.keysym.sym == SDLK_o || event.key.keysym.sym == SDLK_F1;
}

bool OpensOptions(const PadEvent& pad) {
    return pad.kind == PadEvent::Kind::ButtonDown && pad.button == PadButton::Y;
}

// The options' own keys; held arrows repeat here, Return and Escape do not.
std::optional<OptionKey> OptionKeyOf(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_UP: return OptionKey::Up;
        case SDLK_DOWN: return OptionKey::Down;
        case SDLK_LEFT: return OptionKey::Left;
        case SDLK_RIGHT: return OptionKey::Right;
        default: break;
    }
    if (key.repeat != 0) return std::nullopt;
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return OptionKey::Enter;
        case SDLK_ESCAPE: return OptionKey::Back;
        default: return std::nullopt;
    }
}

// The pad on the options, as GamepadInput sends it there: arrows that
// repeat while held, Return and Escape.
class PadOnOptions final : public InputSink {
public:
    explicit PadOnOptions(InputSink& game) : game_(game) {}

    void FormKeyDown(uint16_t key) override {
        switch (key) {
            case VkUp: pressed.push_back(OptionKey::Up); break;
            case VkDown: pressed.push_back(OptionKey::Down); break;
            case VkLeft: pressed.push_back(OptionKey::Left); break;
            case VkRight: pressed.push_back(OptionKey::Right); break;
            case VkEnter: pressed.push_back(OptionKey::Enter); break;
            case VkEscape: pressed.push_back(OptionKey::Back); break;
            default: break;
        }
    }
    void FormKeyPress(uint8_t) override {}
    void FormClose() override { game_.FormClose(); }
    bool Ended() const override { return game_.Ended(); }
    InputScreen Screen() const override { return InputScreen::Options; }
    std::string_view NameTyped() const override { return {}; }
    SoundSwitches Switches() const override { return game_.Switches(); }

    std::vector<OptionKey> pressed;

private:
    InputSink& game_;
};

PadTime PadNow() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<PadTime>(sinceStart);
}

class SdlPlatform final : public Platform {
public:
    SdlPlatform()
        : settingsPath_(SettingsFile()),
          settings_(LoadSettings(settingsPath_, KeyName)),
          saved_(settings_),
          video_(settings_.fullscreen, settings_.scaling),
          input_(BindingsOf(settings_)) {
        video_.overlay().SetKeys(settings_.keys);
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
    bool Held() const { return pausedByKey_ || heldByFocus_ || askingToLeave_ || optionsOpen_; }
    void OpenOptions(InputSink& sink);
    void HandleOptions(const SDL_Event& event, InputSink& sink);
    void RepeatOnOptions(InputSink& sink);
    void PressOption(OptionKey key, InputSink& sink);
    void ChooseOption(const Settings& chosen, InputSink& sink);
    void ApplyOptions(Settings chosen);
    void ThrowSwitch(InputSink& sink);
    void PlayEffectHeard();
    void DropTypedLetter();
    // The settings as the options show them: the window as it is now.
    Settings ShownSettings() const;
    void DrawOptions();
    void Hold(InputSink& sink);
    int HeldWait(int longest) const;
    void HandleWhileHeld(const SDL_Event& event, InputSink& sink);
    void Answer(LeaveAnswer answer);
    // The player's last key or button was a controller's, or, before any,
    // a controller is plugged in.
    bool PadInUse() const;
    void UsedPad(bool pad);

    SdlSession session_;
    std::filesystem::path settingsPath_;
    Settings settings_;
    Settings saved_;  // as the file holds them: a failed save is tried again with the next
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
    bool optionsOpen_ = false;    // the options screen lies over the held game or title
    OptionsMenu options_;
    std::string optionsProblem_;  // the last change's save failed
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

// A chosen pause key too long a name for the line is left to the pause plate.
void SdlPlatform::ShowKeyHints(KeyHints hints) {
    hints_ = hints;
    const auto& keys = settings_.keys;
    HintKeys named{
        .arrowsMove = std::equal(keys.begin(), keys.begin() + MoveCount, Settings().keys.begin()),
        .pause = ShownKeyName(keys[static_cast<size_t>(Action::Pause)])};
    std::string line = HintLine(hints, PadInUse(), named);
    if (HintStrip(video_.overlay().font(), line).width >= ScreenWidth) {
        named.pause.clear();
        line = HintLine(hints, PadInUse(), named);
    }
    video_.overlay().ShowHints(line, std::chrono::steady_clock::now());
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
            if (OpensOptions(*pad) && sink.Screen() == InputScreen::Title) return OpenOptions(sink);
            Apply(gamepad_.Handle(*pad, PadNow(), sink), sink);
        }
        return;
    }
    if (event.type == SDL_KEYDOWN) UsedPad(false);
    // On the title: the key never reaches the game.
    if (OpensOptions(event) && sink.Screen() == InputScreen::Title) return OpenOptions(sink);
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
    if (SaveSettings(settingsPath_, saved_, chosen)) {
        saved_ = chosen;
    } else {
        ShowNotice("the settings were not saved:\nthe choice holds until you quit",
                   NoticeLength::Long);
    }
    settings_ = chosen;
}

// Milliseconds to wait for an event while held: `longest`, or less when a
// direction held on the options is due to repeat.
int SdlPlatform::HeldWait(int longest) const {
    const auto due = gamepad_.NextRepeat();
    if (!optionsOpen_ || !due) return longest;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - PadNow()).count();
    return static_cast<int>(std::clamp<int64_t>(left, 0, longest));
}

// No tick runs while the game is held, by the pause key, with the window
// away or while it asks whether to leave; the paused plate (or the question)
// lies over the picture, the window is kept alive and a close still ends the
// program. Keys and buttons meanwhile are not the game's: only the pause key,
// Start and the full-screen switch count, and the answer to the question. A
// second Escape reaches the game as the hold ends, and leaves as it always did.
void SdlPlatform::Hold(InputSink& sink) {
    constexpr int WakeMilliseconds = 250;
    gamepad_.ReleaseAll();
    video_.overlay().ShowPlate(!askingToLeave_);
    SDL_Event event;
    while (Held() && !sink.Ended() && !WindowLost()) {
        // The music plays on under the options, so that a new volume is heard.
        music_->SetPaused(!optionsOpen_);
        music_->TopUp();
        // Each wake draws anew: a notice may have run out, the window been uncovered.
        video_.Redraw();
        if (WaitEventTimeout(&event, HeldWait(WakeMilliseconds)) != 0) HandleWhileHeld(event, sink);
        if (optionsOpen_) RepeatOnOptions(sink);
    }
    pausedByKey_ = heldByFocus_ = askingToLeave_ = optionsOpen_ = false;
    video_.overlay().ShowPlate(false);
    video_.overlay().HideOptions();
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
    DropTypedLetter();
}

void SdlPlatform::DropTypedLetter() {
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_TEXTINPUT);
}

void SdlPlatform::HandleWhileHeld(const SDL_Event& event, InputSink& sink) {
    if (event.type == SDL_QUIT) sink.FormClose();
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window, sink);
    if (optionsOpen_) return HandleOptions(event, sink);
    const bool onPlate = pausedByKey_ && !askingToLeave_;
    if (onPlate && OpensOptions(event)) return OpenOptions(sink);
    if (SdlGamepads::IsPadEvent(event.type)) {
        const auto pad = pads_->Translate(event);  // plugged in or out, or pressed
        if (pad && pad->kind == PadEvent::Kind::ButtonDown) {
            UsedPad(true);
            if (askingToLeave_) {
                return Answer(pad->button == PadButton::Back ? LeaveAnswer::Leave
                                                             : LeaveAnswer::PlayOn);
            }
            if (onPlate && OpensOptions(*pad)) return OpenOptions(sink);
            if (pad->button == PadButton::Start) pausedByKey_ = false;
        }
    }
    if (askingToLeave_) {
        const LeaveAnswer answer = input_.AnswerToLeave(event);
        if (answer != LeaveAnswer::None) return Answer(answer);
    }
    switch (input_.ShortcutWhileHeld(event)) {
        case Shortcut::Pause:
            pausedByKey_ = false;
            DropTypedLetter();  // a chosen pause key's letter, M say, is no key of the game's
            break;
        case Shortcut::ToggleFullscreen: ToggleFullscreen(); break;
        case Shortcut::AskToLeave:  // Escape is an answer here, never a question
        case Shortcut::None: break;
    }
}

void SdlPlatform::OpenOptions(InputSink& sink) {
    options_ = OptionsMenu();
    options_.switches = sink.Switches();
    optionsProblem_.clear();
    optionsOpen_ = true;
    gamepad_.ReleaseAll();
    DrawOptions();
}

Settings SdlPlatform::ShownSettings() const {
    Settings shown = settings_;
    shown.fullscreen = video_.Fullscreen();
    return shown;
}

void SdlPlatform::DrawOptions() {
    video_.overlay().ShowOptions(
        OptionsPlate(video_.overlay().font(), options_, ShownSettings(), optionsProblem_));
}

// Nothing of it reaches the game but the switches it throws; the letter a
// key typed goes with it.
void SdlPlatform::HandleOptions(const SDL_Event& event, InputSink& sink) {
    if (SdlGamepads::IsPadEvent(event.type)) {
        const auto pad = pads_->Translate(event);
        if (!pad) return;
        if (pad->kind == PadEvent::Kind::ButtonDown) UsedPad(true);
        PadOnOptions keys(sink);
        gamepad_.Handle(*pad, PadNow(), keys);
        for (const OptionKey key : keys.pressed) PressOption(key, sink);
        return;
    }
    if (event.type != SDL_KEYDOWN) return;
    UsedPad(false);
    if (options_.rebinding) {
        if (event.key.repeat != 0) return;
        ChooseOption(Bind(options_, ShownSettings(), SDL_GetKeyName(event.key.keysym.sym)), sink);
    } else if (input_.ShortcutWhileHeld(event) == Shortcut::ToggleFullscreen) {
        ToggleFullscreen();
        DrawOptions();
    } else if (const auto key = OptionKeyOf(event.key)) {
        PressOption(*key, sink);
    }
}

// A direction held on the pad, as it comes due.
void SdlPlatform::RepeatOnOptions(InputSink& sink) {
    PadOnOptions keys(sink);
    gamepad_.Repeat(PadNow(), keys);
    for (const OptionKey key : keys.pressed) PressOption(key, sink);
}

// While a key is rebound the pad's B cancels; its other buttons are no keys
// to bind.
void SdlPlatform::PressOption(OptionKey key, InputSink& sink) {
    options_.switches = sink.Switches();
    const Settings shown = ShownSettings();
    if (!options_.rebinding) return ChooseOption(Press(options_, shown, key), sink);
    if (key == OptionKey::Back) ChooseOption(Bind(options_, shown, "Escape"), sink);
}

void SdlPlatform::ChooseOption(const Settings& chosen, InputSink& sink) {
    if (chosen != ShownSettings()) ApplyOptions(chosen);
    ThrowSwitch(sink);
    if (options_.closed) {
        optionsOpen_ = false;
        video_.overlay().HideOptions();
        gamepad_.ReleaseAll();
        DropTypedLetter();
        return;
    }
    DrawOptions();
}

// The game throws its own switch, as if "m" or "s" were pressed, so that a
// replay hears it too.
void SdlPlatform::ThrowSwitch(InputSink& sink) {
    const auto thrown = std::exchange(options_.thrown, std::nullopt);
    if (!thrown) return;
    sink.FormKeyPress(*thrown == SoundSwitch::Music ? 'm' : 's');
    options_.switches = sink.Switches();
    if (*thrown == SoundSwitch::Sound) PlayEffectHeard();
}

// A short effect at the effects' volume as it now stands, if they are on.
void SdlPlatform::PlayEffectHeard() {
    if (!mixer_ || !options_.switches.soundOn) return;
    constexpr Sample Heard = Sample::Turn;
    mixer_->PlayWave(mixer_->Opened(SampleFile(Heard)), static_cast<int>(Heard));
}

// Each change takes effect at once and is saved at once; a failed save is
// said on the options' foot, and the change holds for this run.
void SdlPlatform::ApplyOptions(Settings chosen) {
    if (chosen.fullscreen != video_.Fullscreen() && !video_.SetFullscreen(chosen.fullscreen)) {
        chosen.fullscreen = video_.Fullscreen();
    }
    // TINSEL_WINDOWED is this run's, not the player's choice: it is not kept.
    if (SdlVideo::WindowedByEnvironment()) chosen.fullscreen = settings_.fullscreen;
    if (chosen.scaling != settings_.scaling) video_.SetScaling(chosen.scaling);
    if (mixer_) {
        music_->SetVolume(chosen.musicVolume);
        mixer_->SetVolume(chosen.effectVolume);
    }
    const bool keysChanged = chosen.keys != settings_.keys;
    const bool effectsChanged = chosen.effectVolume != settings_.effectVolume;
    settings_ = chosen;
    if (keysChanged) {
        input_ = KeyboardInput(BindingsOf(chosen));
        video_.overlay().SetKeys(chosen.keys);
        if (hints_ != KeyHints::None) ShowKeyHints(hints_);
    }
    if (effectsChanged) PlayEffectHeard();
    if (SaveSettings(settingsPath_, saved_, chosen)) {
        saved_ = chosen;
        optionsProblem_.clear();
    } else {
        optionsProblem_ = "not saved: the change holds until you quit";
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
