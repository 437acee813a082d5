// The game object built from its pictures, and where its data files are.
#include "app/game.h"

#include <utility>

namespace tinsel {

// The pictures are decoded before any member is built, so a library that is refused with an
// exception leaves no Game behind.
Game::Game(Platform& platform, std::span<const uint8_t> imageLibrary, bool nosound,
           const std::filesystem::path& workingDir)
    : Game(platform, LoadImageLibrary(imageLibrary), nosound, workingDir) {}

Game::Game(Platform& platform, ImageLibrary pictures, bool nosound,
           const std::filesystem::path& workingDir)
    : platform_(platform), dataFolder_(workingDir / "data") {
    Render.LibraryPalette = pictures.palette;
    // Render.Images sets the count, so `pictures` must hold at least as many images.
    for (size_t i = 0; i < Render.Images.size(); ++i)
        Render.Images[i] = std::move(pictures.images[i]);
    if (nosound) Audio.AudioAvailable = Audio.SoundOn = Audio.MusicOn = 0;
}

InputScreen Game::Screen() const {
    if (GameState == gsNameEntry) return InputScreen::NameEntry;
    if (GameState == gsTitle) return InputScreen::Title;
    return IsPlayScreenState(GameState) ? InputScreen::Play : InputScreen::Menu;
}

// "m" and "s" switch in play, where the name entry does not type them.
SoundSwitches Game::Switches() const {
    return {.audio = Audio.AudioAvailable == 1,
            .switchable = IsPlayScreenState(GameState) && GameState != gsNameEntry,
            .musicOn = Audio.MusicOn == 1,
            .soundOn = Audio.SoundOn == 1};
}

std::filesystem::path Game::DataFile(std::string_view name) const { return dataFolder_ / name; }

}  // namespace tinsel
