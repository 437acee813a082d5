/*
 * Reads settings text into a Settings, writes a complete commented file, and edits an existing
 * text so that the player's own lines and comments survive. One numbering of the settings ties the
 * three together: it indexes the table of names, picks the value to read or write, and marks what
 * an edit must change. Reading stores good values line by line over the defaults, collects
 * messages for the rest, and settles keys shared by two actions once the last line is in. Editing
 * takes two passes over the text, one to find the line that counts for each setting and one to
 * copy or replace lines, then appends changed settings the text lacked.
 */
#include "platform/settings/settings.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/base/ini_lines.h"
#include "platform/base/plain_text.h"

namespace tinsel {

namespace {

// Longer than any sensible path: a longer line is noise, not a setting.
constexpr size_t MaxLineLength = 1024;
// Short enough that any setting's line with its value, as written, stays
// within MaxLineLength.
constexpr size_t MaxValueLength = 1000;

// Every setting, in the file's order; the keys last, in Action's order.
enum class Name {
    Fullscreen,
    Scaling,
    Soundfont,
    EffectVolume,
    MusicVolume,
    PauseOnFocusLoss,
    // The first of the key settings. The others have no enumerator and are reached by adding the
    // action's number, so this one must stay last.
    KeyLeft
};
constexpr int NameCount = static_cast<int>(Name::KeyLeft) + ActionCount;
// Must follow the order of Name, with the keys after it, as a position here is the setting's index
// everywhere else.
constexpr std::array<std::string_view, NameCount> Names = {
    "fullscreen", "scaling",   "soundfont", "effect_volume", "music_volume", "pause_on_focus_loss",
    "key_left",   "key_right", "key_down",  "key_turn",      "key_pause"};

// Action 2 gives 6 + 2 = 8, the place of "key_down" in Names. Subtracting KeyIndex(0) goes back
// from an index to an action.
constexpr int KeyIndex(int action) { return static_cast<int>(Name::KeyLeft) + action; }

// Ignores the case of ASCII letters in `name`; the table itself must stay in lower case for that
// to work.
std::optional<int> NameIndex(std::string_view name) {
    const std::string lower = Lower(name);
    const auto found = std::find(Names.begin(), Names.end(), lower);
    if (found == Names.end()) return std::nullopt;
    return static_cast<int>(found - Names.begin());
}

std::optional<bool> ParseYesNo(std::string_view value) {
    const std::string lower = Lower(value);
    if (lower == "yes") return true;
    if (lower == "no") return false;
    return std::nullopt;
}

// from_chars skips no blanks and stops at the first character that is no digit, so comparing `end`
// refuses "80%" or "7.5". An empty or overflowing number comes back as an error.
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

// These words must match what ParseScaling accepts, or a saved file would not read back.
const char* ScalingName(Scaling scaling) {
    switch (scaling) {
        case Scaling::Sharp: return "sharp";
        case Scaling::Smooth: return "smooth";
        case Scaling::Auto: break;
    }
    return "auto";
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// A setting's value as the file writes it.
std::string ValueText(const Settings& s, int index) {
    // An index past KeyLeft has no enumerator and lands in the default case, which turns it back
    // into an action. EditSettings also compares settings by this text, so it must differ whenever
    // the values do.
    switch (static_cast<Name>(index)) {
        case Name::Fullscreen: return YesNo(s.fullscreen);
        case Name::Scaling: return ScalingName(s.scaling);
        case Name::Soundfont: return s.soundfont;
        case Name::EffectVolume: return std::to_string(s.effectVolume);
        case Name::MusicVolume: return std::to_string(s.musicVolume);
        case Name::PauseOnFocusLoss: return YesNo(s.pauseOnFocusLoss);
        default: return s.keys[index - KeyIndex(0)];
    }
}

// "name = value", or "name =" for an empty value.
std::string SettingLine(std::string_view name, const std::string& value) {
    return std::string(name) + (value.empty() ? " =" : " = " + value);
}

// Views, not copies: the text they look into must outlive them.
struct Setting {
    std::string_view name, value;
};

// Lines end in "\n" or "\r\n" (a last line may end in "\r"); "#" and ";"
// start comments; there are no sections and no quotes.
constexpr IniRules SettingsLines = {.lineEnds = "\n",
                                    .commentStarts = "#;",
                                    .longestLine = MaxLineLength,
                                    .textOnly = true,
                                    .longestValue = MaxValueLength,
                                    .refuseLongValues = true};

// The name and value of a "name = value" line; an empty name for a blank
// line or a comment. Returns what is wrong with any other line.
std::optional<std::string> Split(std::string_view line, Setting& setting) {
    const IniLine read = ReadIniLine(line, SettingsLines);
    // Filled in even when the line is then refused, so a caller has to look at the returned
    // problem before trusting the name.
    setting = {read.name, read.value};
    switch (read.kind) {
        case IniLineKind::TooLong: return std::string("too long; ignored");
        case IniLineKind::NotText: return std::string("not text; ignored");
        case IniLineKind::NoEquals: return std::string("not 'name = value'; ignored");
        case IniLineKind::ValueTooLong: return std::string("value too long; ignored");
        case IniLineKind::Blank:
        case IniLineKind::Comment:
        case IniLineKind::Section:
        case IniLineKind::Pair: break;
    }
    return std::nullopt;
}

// `visit` is given the line's number, its text and its line ending; the ending lets EditSettings
// put lines back as they were.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    ForEachIniLine(text, SettingsLines, visit);
}

std::string LinePrefix(int number) { return "line " + std::to_string(number) + ": "; }

// Reads one "name = value" line into `settings`; returns what is wrong, if anything.
class LineReader {
public:
    // Both references are kept, so the settings and the lookup must outlive the reader.
    LineReader(Settings& settings, const KeyNameLookup& keyName)
        : settings_(settings), keyName_(keyName) {}

    std::optional<std::string> Read(int number, std::string_view name, std::string_view value) {
        const std::optional<int> index = NameIndex(name);
        if (!index) return "unknown setting '" + std::string(name) + "'; ignored";
        // Messages use the table's spelling, not the file's.
        const std::string key(Names[*index]);
        switch (static_cast<Name>(*index)) {
            case Name::Fullscreen: return YesNoValue(key, value, settings_.fullscreen);
            case Name::PauseOnFocusLoss: return YesNoValue(key, value, settings_.pauseOnFocusLoss);
            case Name::EffectVolume: return PercentValue(key, value, settings_.effectVolume);
            case Name::MusicVolume: return PercentValue(key, value, settings_.musicVolume);
            case Name::Soundfont: settings_.soundfont = std::string(value); return std::nullopt;
            case Name::Scaling: {
                const auto scaling = ParseScaling(value);
                if (!scaling)
                    return Bad(key, "auto, sharp or smooth", value, ScalingName(settings_.scaling));
                settings_.scaling = *scaling;
                return std::nullopt;
            }
            default: return KeyValue(number, key, value, *index - KeyIndex(0));
        }
    }

    // A key bound to two actions is refused where it was bound last; its
    // action takes its default key, which may in turn clash with a binding.
    void RefuseSharedKeys(std::vector<std::string>& problems) {
        // Each round sends one bound key back to its default, and the scan starts over because
        // that default may clash with a pair already passed. The loop ends because there are only
        // so many bound keys, which relies on the defaults differing from one another.
        const Settings defaults;
        for (bool clash = true; clash;) {
            clash = false;
            for (int a = 0; a < ActionCount && !clash; ++a) {
                for (int b = a + 1; b < ActionCount && !clash; ++b) {
                    if (settings_.keys[a] != settings_.keys[b]) continue;
                    const int later = keyLines_[a] > keyLines_[b] ? a : b;
                    const int other = later == a ? b : a;
                    problems.push_back(
                        LinePrefix(keyLines_[later]) + std::string(Names[KeyIndex(later)]) + ": " +
                        settings_.keys[later] + " is already the key of " +
                        std::string(Names[KeyIndex(other)]) + "; using " + defaults.keys[later]);
                    settings_.keys[later] = defaults.keys[later];
                    // Marks the key as a default for the next round; the message above needed the
                    // old number.
                    keyLines_[later] = 0;
                    clash = true;
                }
            }
        }
    }

private:
    // `fallback` is the value that stays in force, which may come from an earlier good line and
    // not be the default.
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

    // Stores the name the lookup returned rather than the text typed, so reserved and shared keys
    // are compared by that name. A refusal leaves both the earlier binding and its line number
    // alone.
    std::optional<std::string> KeyValue(int number, const std::string& key, std::string_view value,
                                        int action) {
        std::string& bound = settings_.keys[action];
        const std::optional<std::string> found = value.empty() ? std::nullopt : keyName_(value);
        if (!found) return Bad(key, "a key name", value, bound);
        if (std::find(ReservedKeys.begin(), ReservedKeys.end(), *found) != ReservedKeys.end()) {
            return key + " cannot be " + *found +
                   ": Escape, Return, Keypad Enter and F11 are the game's own; using " + bound;
        }
        bound = *found;
        keyLines_[action] = number;
        return std::nullopt;
    }

    Settings& settings_;
    const KeyNameLookup& keyName_;
    std::array<int, ActionCount> keyLines_{};  // 0: the default
};

}  // namespace

// The reader writes directly into parsed.settings, so whatever no good line sets keeps its
// default.
ParsedSettings ParseSettings(std::string_view text, const KeyNameLookup& keyName) {
    ParsedSettings parsed;
    LineReader reader(parsed.settings, keyName);
    ForEachLine(text, [&](int number, std::string_view line, std::string_view) {
        Setting setting;
        std::optional<std::string> problem = Split(line, setting);
        if (!problem && !setting.name.empty())
            problem = reader.Read(number, setting.name, setting.value);
        if (problem) parsed.problems.push_back(LinePrefix(number) + *problem);
    });
    // Has to wait for the last line: a clash between two lines may be undone by a later one that
    // binds the key's action anew.
    reader.RefuseSharedKeys(parsed.problems);
    return parsed;
}

// Starts from the values alone and carries over nothing of an earlier file; EditSettings is the
// one that keeps the player's text.
std::string FormatSettings(const Settings& s) {
    const auto line = [&s](Name name) {
        const int index = static_cast<int>(name);
        return SettingLine(Names[index], ValueText(s, index)) + "\n";
    };
    std::string text =
        "# Tinsel's settings. Lines are 'name = value'; a line starting with # is a comment.\n"
        "# A value that cannot be read is replaced by its default, with a message.\n"
        "\n"
        "# Full screen (yes) or a window (no). Alt+Enter and F11 switch at any time.\n" +
        line(Name::Fullscreen) +
        "# How the picture is scaled: sharp (square pixels), smooth (filtered), or auto\n"
        "# (sharp when the picture is scaled by a whole number, smooth otherwise).\n" +
        line(Name::Scaling) +
        "\n"
        "# A General MIDI soundfont (.sf2, .sf3) for the music; empty for the game's own.\n" +
        line(Name::Soundfont) + "# Volumes from 0 (silent) to 100 (the game's own level).\n" +
        line(Name::EffectVolume) + line(Name::MusicVolume) +
        "\n"
        "# Hold the game while its window is in the background or minimised.\n" +
        line(Name::PauseOnFocusLoss) +
        "\n"
        "# Keys by their names, e.g. Left, A, Space, \"Keypad 4\" (without the quotes).\n"
        "# Escape, Return, Keypad Enter and F11 are the game's own.\n";
    for (int i = 0; i < ActionCount; ++i) {
        text += SettingLine(Names[KeyIndex(i)], s.keys[i]) + "\n";
    }
    return text;
}

// `before` should be the settings the text was read as. A setting equal in both is left as the
// text has it, even where its line was refused and the default used.
std::string EditSettings(std::string_view text, const Settings& before, const Settings& after) {
    std::array<bool, NameCount> changed{};
    for (int i = 0; i < NameCount; ++i) changed[i] = ValueText(before, i) != ValueText(after, i);
    if (std::none_of(changed.begin(), changed.end(), [](bool c) { return c; }))
        return std::string(text);

    // The last line that names a setting is the one that counts.
    std::array<int, NameCount> lastLine{};
    // Appended lines follow the first line's ending, so a "\r\n" file stays one; a first line
    // without a LF leaves "\n".
    std::string_view lineEnd = "\n";
    ForEachLine(text, [&](int number, std::string_view line, std::string_view end) {
        if (number == 1 && end.ends_with('\n')) lineEnd = end;
        Setting setting;
        // Looks at the line's form, not its value: "fullscreen = maybe" counts as the setting's
        // line and is overwritten when that setting changes.
        if (Split(line, setting) || setting.name.empty()) return;
        if (const auto index = NameIndex(setting.name)) lastLine[*index] = number;
    });

    std::string edited;
    ForEachLine(text, [&](int number, std::string_view line, std::string_view end) {
        Setting setting;
        // The problem can be ignored here, because the first pass recorded no number for a refused
        // line and it is copied unchanged below.
        Split(line, setting);
        const std::optional<int> index =
            setting.name.empty() ? std::nullopt : NameIndex(setting.name);
        if (index && changed[*index] && lastLine[*index] == number) {
            // Keeps the name as the line has it, and the line's own ending is added after it.
            // Earlier duplicates stay, as the last line outweighs them.
            edited += SettingLine(setting.name, ValueText(after, *index));
        } else {
            edited += line;
        }
        edited += end;
    });
    for (int i = 0; i < NameCount; ++i) {
        if (!changed[i] || lastLine[i] != 0) continue;
        // A last line may end in a bare CR: a LF after it ends it as a line.
        if (edited.ends_with('\r')) {
            edited += '\n';
        } else if (!edited.empty() && !edited.ends_with('\n')) {
            // Without this the new setting would run on from the last line and become part of its
            // value. An empty text needs no ending first.
            edited += lineEnd;
        }
        edited += SettingLine(Names[i], ValueText(after, i));
        edited += lineEnd;
    }
    return edited;
}

}  // namespace tinsel
