// The platform without a machine: for tests and the simulator. Nothing waits,
// nothing is shown, and what the game asks of the audio is recorded.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/diagnostics.h"
#include "platform/headless_audio.h"
#include "platform/platform.h"

namespace tinsel {

class HeadlessVideo final : public Video {
public:
    void WaitForVerticalBlank() override { ++blanks; }
    void Present(const PagePixels&, const Palette& palette) override {
        ++presents;
        lastPalette = palette;
    }

    long blanks = 0;
    long presents = 0;
    Palette lastPalette{};
};

class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform() = default;
    // Shows the pages on a video of the caller's own, one that keeps or hashes them.
    explicit HeadlessPlatform(Video& video) : video_(&video) {}
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    Video& video() override { return *video_; }
    Mixer& mixer() override { return headlessMixer; }
    MusicPlayer& music() override { return headlessMusic; }
    void Pause(int, InputSink& sink) override {
        if (pauseScript) pauseScript(sink);
    }
    void ShowError(const std::string& caption, const std::string& message) override {
        errors.push_back(Joined(caption, ": ", message));
        SayLine(errors.back());
    }
    void ShowNotice(const std::string& text, NoticeLength) override { notices.push_back(text); }
    void ShowNoticeWith(const std::string& text,
                        const std::vector<ArgbPicture>& pictures) override {
        notices.push_back(text);
        noticePictures.push_back(pictures);
    }
    void ShowKeyHints(KeyHints hints) override { keyHints = hints; }
    void SetNoticeFont(const Font&) override {}

    HeadlessVideo headlessVideo;
    HeadlessMixer headlessMixer;
    HeadlessMusic headlessMusic;
    std::vector<std::string> notices;
    std::vector<std::vector<ArgbPicture>> noticePictures;  // of each notice shown with some
    KeyHints keyHints = KeyHints::None;
    std::vector<std::string> errors;  // each error box, "caption: message"
    // What each pause between ticks does instead of waiting, such as a
    // script's input for the next tick; nothing when unset.
    std::function<void(InputSink&)> pauseScript;

private:
    Video* video_ = &headlessVideo;
};

}  // namespace tinsel
