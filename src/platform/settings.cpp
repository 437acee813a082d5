/*
 * Turns the text of the settings file into a Settings and back. Reading cuts the text into
 * numbered lines, drops blanks and comments, splits the rest at the first '=' and stores each good
 * value straight into a result that began with the defaults. A refused line therefore leaves the
 * value as it was and adds a message with its number, and the read goes on. Writing builds the
 * commented file anew from the values alone. Both directions must use the same names and words, so
 * a new setting has to be added to the reader and to the formatter.
 */
#include "platform/settings.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace tinsel {

namespace {

// Longer than any sensible path: a longer line is noise, not a setting.
constexpr size_t MaxLineLength = 1024;

// Indexed by Action, in the order of Settings::keys; the file's names are these with "key_" in
// front. Reordering one without the others would give keys to the wrong actions.
constexpr std::array<const char*, ActionCount> ActionNames = {"left", "right", "down", "turn"};

// Returns a view into `text`, not a copy. A text of nothing but blanks has to leave early, since
// substr throws when it starts at npos. "  a b " has first 2 and last 4, which gives the three
// characters "a b".
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Changes A to Z only, whatever the locale, so the bytes of a non-English letter pass through
// unharmed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// The cast matters where char is signed: a byte of 0x80 or above would be negative there, count as
// below 0x20, and get a path with accented letters refused.
bool IsText(std::string_view line) {
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

std::optional<bool> ParseYesNo(std::string_view value) {
    const std::string lower = Lower(value);
    if (lower == "yes") return true;
    if (lower == "no") return false;
    return std::nullopt;
}

// The whole value must be the number: "80%" stops short of the end and is refused, as are an empty
// value and one too large for an int.
std::optional<int> ParsePercent(std::string_view value) {
    int percent = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (percent < 0 || percent > 100) return std::nullopt;
    return percent;
}

std::optional<Scaling> ParseScaling(std::string_view value) {
    const std::string lower = Lower(value);
    if (lower == "auto") return Scaling::Auto;
    if (lower == "sharp") return Scaling::Sharp;
    if (lower == "smooth") return Scaling::Smooth;
    return std::nullopt;
}

// The words must be ones ParseScaling accepts, as they are written to the file as well as into
// messages.
const char* ScalingName(Scaling scaling) {
    switch (scaling) {
        case Scaling::Sharp: return "sharp";
        case Scaling::Smooth: return "smooth";
        case Scaling::Auto: break;
    }
    return "auto";
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// Reads one "name = value" line into `settings`; returns what is wrong, if anything.
class LineReader {
public:
    // Keeps references to both arguments, so they must outlive the reader.
    LineReader(Settings& settings, const KeyNameCheck& isKeyName)
        : settings_(settings), isKeyName_(isKeyName) {}

    // Good values are stored at once, so of two lines for one setting the later good one wins. The
    // soundfont is taken as it stands, empty included; no check is made here that such a file
    // exists.
    std::optional<std::string> Read(std::string_view name, std::string_view value) {
        const std::string key = Lower(name);
        if (key == "fullscreen") return YesNoValue(key, value, settings_.fullscreen);
        if (key == "pause_on_focus_loss") return YesNoValue(key, value, settings_.pauseOnFocusLoss);
        if (key == "effect_volume") return PercentValue(key, value, settings_.effectVolume);
        if (key == "music_volume") return PercentValue(key, value, settings_.musicVolume);
        if (key == "soundfont") {
            settings_.soundfont = std::string(value);
            return std::nullopt;
        }
        if (key == "scaling") {
            const auto scaling = ParseScaling(value);
            const char* current = ScalingName(settings_.scaling);
            if (!scaling) return Bad(key, "auto, sharp or smooth", value, current);
            settings_.scaling = *scaling;
            return std::nullopt;
        }
        for (int i = 0; i < ActionCount; ++i) {
            if (key == std::string("key_") + ActionNames[i]) return KeyValue(key, value, i);
        }
        return "unknown setting '" + std::string(name) + "'; ignored";
    }

private:
    // `fallback` is the value still in force: the default, or what an earlier line set. With the
    // defaults, "music_volume = 130" gives "music_volume must be a whole number from 0 to 100, not
    // '130'; using 100".
    static std::string Bad(const std::string& key, const char* expected, std::string_view value,
                           const std::string& fallback) {
        return key + " must be " + expected + ", not '" + std::string(value) + "'; using " +
               fallback;
    }

    static std::optional<std::string> YesNoValue(const std::string& key, std::string_view value,
                                                 bool& target) {
        const auto yes = ParseYesNo(value);
        if (!yes) return Bad(key, "yes or no", value, YesNo(target));
        target = *yes;
        return std::nullopt;
    }

    static std::optional<std::string> PercentValue(const std::string& key, std::string_view value,
                                                   int& target) {
        const auto percent = ParsePercent(value);
        if (!percent) {
            return Bad(key, "a whole number from 0 to 100", value, std::to_string(target));
        }
        target = *percent;
        return std::nullopt;
    }

    // An empty value is refused before the caller's check is asked. An accepted name is stored as
    // the file spells it.
    std::optional<std::string> KeyValue(const std::string& key, std::string_view value,
                                        int action) {
        if (!value.empty() && isKeyName_(value)) {
            settings_.keys[action] = std::string(value);
            return std::nullopt;
        }
        return Bad(key, "a key name", value, settings_.keys[action]);
    }

    Settings& settings_;
    const KeyNameCheck& isKeyName_;
};

// Length and bytes are checked before anything is trimmed or split. A comment mark counts only at
// the start of a line, so '#' or a further '=' inside a value stays part of it.
std::optional<std::string> ReadLine(std::string_view line, LineReader& reader) {
    if (line.size() > MaxLineLength) return std::string("too long; ignored");
    if (!IsText(line)) return std::string("not text; ignored");
    line = Trim(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::string("not 'name = value'; ignored");
    return reader.Read(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
}

}  // namespace

ParsedSettings ParseSettings(std::string_view text, const KeyNameCheck& isKeyName) {
    ParsedSettings parsed;
    LineReader reader(parsed.settings, isKeyName);
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        // Without a final newline, find gives npos and min makes the line end with the text;
        // `start` then passes the size and the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        // The CR of a "\r\n" ending must go first, or IsText would refuse the line as a control
        // character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        ++number;
        if (auto problem = ReadLine(line, reader)) {
            parsed.problems.push_back("line " + std::to_string(number) + ": " + *problem);
        }
    }
    return parsed;
}

// An empty soundfont is written as "soundfont =", which reads back as empty.
std::string FormatSettings(const Settings& s) {
    std::string text =
        "# Tinsel's settings. Lines are 'name = value'; a line starting with # is a comment.\n"
        "# A value that cannot be read is replaced by its default, with a message.\n"
        "\n"
        "# Full screen (yes) or a window (no). Alt+Enter and F11 switch at any time.\n"
        "fullscreen = " + std::string(YesNo(s.fullscreen)) + "\n"
        "# How the picture is scaled: sharp (square pixels), smooth (filtered), or auto\n"
        "# (sharp when the picture is scaled by a whole number, smooth otherwise).\n"
        "scaling = " + ScalingName(s.scaling) + "\n"
        "\n"
        "# A General MIDI soundfont (.sf2) for the music; empty for the system's own.\n"
        "soundfont =" + (s.soundfont.empty() ? "" : " " + s.soundfont) + "\n"
        "# Volumes from 0 (silent) to 100 (the game's own level).\n"
        "effect_volume = " + std::to_string(s.effectVolume) + "\n"
        "music_volume = " + std::to_string(s.musicVolume) + "\n"
        "\n"
        "# Hold the game while its window is in the background or minimised.\n"
        "pause_on_focus_loss = " + YesNo(s.pauseOnFocusLoss) + "\n"
        "\n"
        "# Keys by their names, e.g. Left, A, Space, \"Keypad 4\" (without the quotes).\n";
    for (int i = 0; i < ActionCount; ++i) {
        text += std::string("key_") + ActionNames[i] + " = " + s.keys[i] + "\n";
    }
    return text;
}

}  // namespace tinsel
