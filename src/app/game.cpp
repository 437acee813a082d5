// The game object built from its pictures, and where its data files are.
#include "app/game.h"

#include <stdexcept>

namespace tinsel {

Game::Game(Platform& platform, std::span<const uint8_t> imageLibrary, bool nosound,
           std::filesystem::path workingDir)
    : platform_(platform), workingDir_(std::move(workingDir)) {
    ImageLibrary library = LoadImageLibrary(imageLibrary);
    LibraryPalette = library.palette;
    for (size_t i = 0; i < Images.size(); ++i) Images[i] = std::move(library.images[i]);
    for (size_t k = 0; k < TitlePhases.size(); ++k) TitlePhases[k] = 0.5 * static_cast<double>(k);
    for (size_t k = 0; k < GameOverPhases.size(); ++k) {
        GameOverPhases[k] = NameEntryPhases[k] = 0.5 * static_cast<double>(k);
    }
    if (nosound) AudioAvailable = SoundOn = MusicOn = 0;
}

InputScreen Game::Screen() const {
    if (GameState == gsNameEntry) return InputScreen::NameEntry;
    return IsPlayScreenState(GameState) ? InputScreen::Play : InputScreen::Menu;
}

std::filesystem::path Game::DataFile(std::string_view name) const {
    return workingDir_ / "data" / name;
}

}  // namespace tinsel
