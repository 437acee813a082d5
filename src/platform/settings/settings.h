// The player's desktop settings: a small INI-like file of "name = value" lines.
// Platform-free: key names are looked up by a function the caller gives, so
// SDL stays out of the parser.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinsel {

// How the 640 x 480 picture is filtered when scaled. Auto is crisp where the
// picture is scaled by a whole number and smooth where it is not, since a
// fractional scale of square pixels gives uneven ones.
enum class Scaling { Auto, Sharp, Smooth };

// The keys a player may choose: the moves, which the game sees as its arrow
// codes, and the pause, the platform's own.
enum class Action { Left, Right, Down, Turn, Pause };
constexpr int ActionCount = 5;
constexpr int MoveCount = 4;

struct Settings {
    bool fullscreen = true;
    Scaling scaling = Scaling::Auto;
    std::string soundfont;   // empty: Debian's General MIDI soundfonts
    int effectVolume = 100;  // percent of the game's own level
    int musicVolume = 100;
    bool pauseOnFocusLoss = true;
    std::array<std::string, ActionCount> keys = {"Left", "Right", "Down", "Up", "P"};

    bool operator==(const Settings&) const = default;
};

// The key's own name for a name a player wrote ("a" gives "A"), or nothing
// when no key has that name.
using KeyNameLookup = std::function<std::optional<std::string>(std::string_view name)>;

// Keys the game keeps for itself: leaving, ending name entry, the full-screen
// switch (F11, and Alt with either Enter).
constexpr std::array<std::string_view, 4> ReservedKeys = {"Escape", "Return", "Keypad Enter",
                                                          "F11"};

struct ParsedSettings {
    Settings settings;
    std::vector<std::string> problems;  // one message a broken line, naming it
};

// Reads the text; anything wrong falls back to its default and is reported,
// and so does a reserved key or a key bound to two actions.
ParsedSettings ParseSettings(std::string_view text, const KeyNameLookup& keyName);

// The whole file, with comments, such that ParseSettings reads `settings` back.
std::string FormatSettings(const Settings& settings);

// The file's text with only the lines of the settings that differ between
// `before` and `after` changed, to `after`'s values; every other byte is
// kept (comments, unknown lines, order, line ends). A setting that has no
// line yet gets one at the end.
std::string EditSettings(std::string_view text, const Settings& before, const Settings& after);

// $HOME, or when it is unset or empty the home folder the password database
// gives the user; empty when neither says. `getenv` is the environment, a
// parameter for tests.
std::filesystem::path HomeFolder(const std::function<const char*(const char*)>& getenv);

// $XDG_CONFIG_HOME/tinsel/settings.ini, or ~/.config/tinsel/settings.ini;
// empty when there is no home folder either.
std::filesystem::path SettingsPath(const std::function<const char*(const char*)>& getenv);

// Reads the file; none, or an empty path, gives the defaults. Problems go to
// stderr, prefixed with the path; nothing here throws.
Settings LoadSettings(const std::filesystem::path& path, const KeyNameLookup& keyName);

// Writes a file with the defaults where there is none yet, for the player to
// find and edit. Anything in its place, whatever it is, is left as it is, and
// nothing is said: a start that changes nothing keeps quiet about settings.
void KeepDefaultSettings(const std::filesystem::path& path);

// Saves what changed from `before` (as loaded) to `after` into the file as
// it is now, under its lock, through ReplaceFile; a missing file is written
// whole. A file that cannot be read whole is not replaced. Returns false (and
// says why in the game's words, the system's reason after it) when it
// cannot; false at once for an empty path.
bool SaveSettings(const std::filesystem::path& path, const Settings& before, const Settings& after);

}  // namespace tinsel
