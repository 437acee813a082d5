// The narrow interface between the game and the machine it runs on. The game
// draws into 8-bit pages and calls these; only src/platform/ knows SDL.
#pragma once

#include <string>

#include "platform/input/input_sink.h"
#include "platform/input/key_hints.h"
#include "platform/picture/page.h"
#include "platform/picture/plate.h"

namespace tinsel {

class Video {
public:
    virtual ~Video() = default;
    // Blocks until the next blank of a steady 60 Hz clock, whatever the monitor does.
    virtual void WaitForVerticalBlank() = 0;
    // Shows a page through a palette. Keeps the window alive meanwhile; input
    // that arrives is queued, not handled.
    virtual void Present(const PagePixels& page, const Palette& palette) = 0;
};

// A loaded sample. Each mixer derives its own.
struct Wave {
    virtual ~Wave() = default;
};
using WaveHandle = Wave*;

class Mixer {
public:
    virtual ~Mixer() = default;
    // Loads and converts the whole file. Throws std::runtime_error for a missing
    // file ("Failed to open wave file " + name) or one that is not a PCM wave.
    virtual WaveHandle OpenWave(const std::string& fileName) = 0;
    // Starts the wave at once on the channel used longest ago, cutting off what
    // played there. `sample` is the game's number for it, for logs and recorders;
    // a null wave (one that failed to load) is silent.
    virtual void PlayWave(WaveHandle wave, int sample) = 0;
    // Throws std::runtime_error("The given pointer was not valid") for null.
    virtual void FreeWave(WaveHandle wave) = 0;
    // The effects switched on or off. While they are off the game starts none,
    // and a mixer may let its output go once nothing sounds.
    virtual void SetOn(bool /*on*/) {}
};

enum class SongMode { NotReady, Open, Playing, Stopped };

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Closes the open song, then opens this one. A failure leaves no song open.
    virtual void OpenSong(const std::string& fileName) = 0;
    // Plays the open song from its start (reopening the last file if none is open).
    virtual void PlaySong() = 0;
    // Stops the open song; it stays open, so PlaySong starts it over.
    virtual void StopSong() = 0;
    virtual SongMode Mode() = 0;
};

// How long a notice stays over the picture. A lasting one (the mark of a
// replay) stays until another replaces it; an empty notice clears it.
enum class NoticeLength { Brief, Long, Lasting };

class Platform {
public:
    virtual ~Platform() = default;
    virtual Video& video() = 0;
    virtual Mixer& mixer() = 0;
    virtual MusicPlayer& music() = 0;
    // Sleeps for the pause between ticks, handing each input event to the sink
    // as it arrives. Returns early once the sink's program has ended.
    virtual void Pause(int milliseconds, InputSink& sink) = 0;
    // An error box (or stderr where no display can show one).
    virtual void ShowError(const std::string& caption, const std::string& message) = 0;
    // A few words over the picture for a moment (lines split at '\n'); the
    // game's pages stay as they are.
    virtual void ShowNotice(const std::string& text, NoticeLength length) = 0;
    // A brief notice with pictures beside its text, such as a new ornament.
    // A platform that shows nothing over the picture ignores it, and the hints.
    virtual void ShowNoticeWith(const std::string& /*text*/,
                                const std::vector<ArgbPicture>& /*pictures*/) {}
    // The key hints shown from now on; a change fades them in.
    virtual void ShowKeyHints(KeyHints /*hints*/) {}
    // The letters of the notices and of the pause plate.
    virtual void SetNoticeFont(const Font& font) = 0;
};

}  // namespace tinsel
