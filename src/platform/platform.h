// The narrow interface between the game and the machine it runs on. The game
// draws into 8-bit pages and calls these; only src/platform/ knows SDL.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_filter.h"

namespace tinsel {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
using Palette = std::array<Rgb, 256>;

// One 640 x 480 page of palette indices, row by row.
using PagePixels = std::array<uint8_t, ScreenWidth * ScreenHeight>;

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

// What the platform's event loop hands input to.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void FormKeyDown(uint16_t key) = 0;      // Windows virtual-key code
    virtual void FormKeyPress(uint8_t key) = 0;      // Windows-1252 character
    virtual void FormClose() = 0;                    // the system's close command
    virtual bool Ended() const = 0;                  // quit or close has ended the program
    virtual InputScreen Screen() const = 0;          // in play the platform may hold the game
    virtual std::string_view NameTyped() const = 0;  // the name entry's text so far
};

// A letter of the game's font as 0xAARRGGBB pixels, clear around it.
struct Glyph {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
// The font by character code, small letters only: a capital is drawn as its
// small letter. Characters it has no letter for are empty.
using Font = std::array<Glyph, 128>;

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
    // The letters of the notices and of the pause plate.
    virtual void SetNoticeFont(const Font& font) = 0;
};

}  // namespace tinsel
