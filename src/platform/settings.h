// The player's desktop settings: a small INI-like file of "name = value" lines.
// Platform-free: key names are checked by a function the caller gives, so SDL
// stays out of the parser.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tinsel {

// How the 640 x 480 picture is filtered when scaled. Auto is crisp where the
// picture is scaled by a whole number and smooth where it is not, since a
// fractional scale of square pixels gives uneven ones.
enum class Scaling { Auto, Sharp, Smooth };

// The keys a player may move: the game sees them as its arrow codes.
enum class Action { Left, Right, Down, Turn };
constexpr int ActionCount = 4;

struct Settings {
    bool fullscreen = true;
    Scaling scaling = Scaling::Auto;
    std::string soundfont;  // empty: Debian's General MIDI soundfonts
    int effectVolume = 100;  // percent of the game's own level
    int musicVolume = 100;
    bool pauseOnFocusLoss = true;
    std::array<std::string, ActionCount> keys = {"Left", "Right", "Down", "Up"};

    bool operator==(const Settings&) const = default;
};

using KeyNameCheck = std::function<bool(std::string_view name)>;

struct ParsedSettings {
    Settings settings;
    std::vector<std::string> problems;  // one message a broken line, naming it
};

// Reads the text; anything wrong falls back to its default and is reported.
ParsedSettings ParseSettings(std::string_view text, const KeyNameCheck& isKeyName);

// The whole file, with comments, such that ParseSettings reads `settings` back.
std::string FormatSettings(const Settings& settings);

// $HOME, or when it is unset or empty the home folder the password database
// gives the user; empty when neither says. `getenv` is the environment, a
// parameter for tests.
std::filesystem::path HomeFolder(const std::function<const char*(const char*)>& getenv);

// $XDG_CONFIG_HOME/tinsel/settings.ini, or ~/.config/tinsel/settings.ini;
// empty when there is no home folder either.
std::filesystem::path SettingsPath(const std::function<const char*(const char*)>& getenv);

// Reads the file, writing one with the defaults first when there is none.
// Problems go to stderr, prefixed with the path; nothing here throws. An
// empty path gives the defaults.
Settings LoadSettings(const std::filesystem::path& path, const KeyNameCheck& isKeyName);

// Writes the whole file to a temporary one beside it and renames it over the
// old, so a crash never leaves half a file. Returns false (and says why on
// stderr) when it cannot; false at once for an empty path.
bool SaveSettings(const std::filesystem::path& path, const Settings& settings);

}  // namespace tinsel
