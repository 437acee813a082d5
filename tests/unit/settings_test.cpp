// The desktop settings file: what it reads, what it makes of broken lines,
// and that what it writes reads back the same.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "platform/base/diagnostics.h"
#include "platform/files/replace_file.h"
#include "platform/settings/settings.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

// Names match in any case, as SDL's do, and come back in the key's own spelling.
std::optional<std::string> FakeKeyName(std::string_view name) {
    // Holds the default keys, the four keys the game reserves and a few spares. A test that binds
    // some other key must add it here, or the parser will report it as no key name.
    static const std::vector<std::string> names = {
        "Left",   "Right",  "Down",         "Up",  "A", "Keypad 4",
        "Escape", "Return", "Keypad Enter", "F11", "P", "Space"};
    for (const std::string& known : names) {
        // The four-iterator form of equal also compares lengths, so "Keypad" does not match
        // "Keypad 4". The casts keep bytes above 127 from reaching tolower as negative values,
        // which is undefined.
        if (std::equal(known.begin(), known.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return known;
        }
    }
    // No value means an unknown name, which the parser reports as "must be a key name".
    return std::nullopt;
}

// Passing the name lookup in lets these tests run without SDL's keyboard tables.
ParsedSettings Parse(std::string_view text) { return ParseSettings(text, FakeKeyName); }

TEST(ParseSettings, ReadsEverySetting) {
    // The soundfont value holds both a space and a second "=", so a line is split at its first "="
    // and the rest is kept whole. The volumes 0 and 100 are the two ends of the accepted range.
    const ParsedSettings parsed = Parse(
        "# a comment\n"
        "; another\n"
        "\n"
        "fullscreen = no\n"
        "  scaling=smooth  \n"
        "soundfont = /home/me/My Fonts/a=b.sf2\n"
        "effect_volume = 0\n"
        "music_volume = 100\n"
        "pause_on_focus_loss = no\n"
        "key_left = A\n"
        "key_right = Keypad 4\n"
        "key_down = Up\n"
        "key_turn = Down\n"
        "key_pause = space\n");
    EXPECT_EQ(parsed.problems, std::vector<std::string>{});
    Settings expected;
    expected.fullscreen = false;
    expected.scaling = Scaling::Smooth;
    expected.soundfont = "/home/me/My Fonts/a=b.sf2";
    expected.effectVolume = 0;
    expected.musicVolume = 100;
    expected.pauseOnFocusLoss = false;
    // The order is left, right, down, turn, pause. Down takes Up while that is still the default
    // of turn, and no clash is reported, because turn moves to Down on a later line. The pause key
    // was typed "space" and comes back as "Space".
    expected.keys = {"A", "Keypad 4", "Up", "Down", "Space"};
    EXPECT_EQ(parsed.settings, expected);
}

TEST(ParseSettings, NamesAndWordsInAnyCaseAndWindowsLineEnds) {
    const ParsedSettings parsed =
        Parse("FullScreen = NO\r\nScaling = Sharp\r\nMUSIC_VOLUME = 30\r\n");
    // A carriage return left on the value would make "NO\r" an unknown word and be reported here.
    EXPECT_EQ(parsed.problems, std::vector<std::string>{});
    EXPECT_FALSE(parsed.settings.fullscreen);
    EXPECT_EQ(parsed.settings.scaling, Scaling::Sharp);
    EXPECT_EQ(parsed.settings.musicVolume, 30);
}

TEST(ParseSettings, ABrokenLineIsNamedAndItsSettingKeepsItsDefault) {
    // One faulty text and the single message it must give; the settings must come out as the
    // defaults.
    struct BrokenCase {
        std::string text;
        std::string problem;
    };
    // The number 99999999999999999999 is beyond 64 bits, so it must be refused and not wrapped
    // into range. The text with a zero byte needs its length, 19, spelled out, since a plain
    // literal would end at the zero. A value of 1001 characters is refused as a value, while one
    // of 2000 makes the whole line too long. The last case shows that comments and blank lines
    // count towards the line number.
    const BrokenCase cases[] = {
        {"fullscreen = maybe", "line 1: fullscreen must be yes or no, not 'maybe'; using yes"},
        {"pause_on_focus_loss = 1",
         "line 1: pause_on_focus_loss must be yes or no, not '1'; using yes"},
        {"scaling = blurry",
         "line 1: scaling must be auto, sharp or smooth, not 'blurry'; using auto"},
        {"effect_volume = 101",
         "line 1: effect_volume must be a whole number from 0 to 100, not '101'; using 100"},
        {"music_volume = -1",
         "line 1: music_volume must be a whole number from 0 to 100, not '-1'; using 100"},
        {"music_volume = 50%",
         "line 1: music_volume must be a whole number from 0 to 100, not '50%'; using 100"},
        {"music_volume = 99999999999999999999",
         "line 1: music_volume must be a whole number from 0 to 100, not '99999999999999999999'; "
         "using 100"},
        {"effect_volume =",
         "line 1: effect_volume must be a whole number from 0 to 100, not ''; using 100"},
        {"key_left = NoSuchKey",
         "line 1: key_left must be a key name, not 'NoSuchKey'; using Left"},
        {"key_turn =", "line 1: key_turn must be a key name, not ''; using Up"},
        {"key_left = escape",
         "line 1: key_left cannot be Escape: Escape, Return, Keypad Enter and F11 are the game's "
         "own; using Left"},
        {"key_turn = Return",
         "line 1: key_turn cannot be Return: Escape, Return, Keypad Enter and F11 are the game's "
         "own; using Up"},
        {"key_down = KEYPAD ENTER",
         "line 1: key_down cannot be Keypad Enter: Escape, Return, Keypad Enter and F11 are the "
         "game's own; using Down"},
        {"key_right = f11",
         "line 1: key_right cannot be F11: Escape, Return, Keypad Enter and F11 are the game's "
         "own; using Right"},
        {"key_turn = Left", "line 1: key_turn: Left is already the key of key_left; using Up"},
        {"soundfont = " + std::string(1001, 'x'), "line 1: value too long; ignored"},
        {"colour = red", "line 1: unknown setting 'colour'; ignored"},
        {"just words", "line 1: not 'name = value'; ignored"},
        {"[tinsel]", "line 1: not 'name = value'; ignored"},
        {std::string("fullscreen = no\0yes", 19), "line 1: not text; ignored"},
        {"\x01\x02\xFF\x7F=\x1B", "line 1: not text; ignored"},
        {"soundfont = " + std::string(2000, 'x'), "line 1: too long; ignored"},
        {"# fine\n\nfullscreen = yes\nmusic_volume = loud",
         "line 4: music_volume must be a whole number from 0 to 100, not 'loud'; using 100"},
    };
    for (const BrokenCase& c : cases) {
        const ParsedSettings parsed = Parse(c.text);
        // Comparing the whole list also catches a second, follow-on message for the same line.
        EXPECT_EQ(parsed.problems, std::vector<std::string>{c.problem}) << c.text;
        EXPECT_EQ(parsed.settings, Settings{}) << c.text;
    }
}

TEST(ParseSettings, GoodLinesAroundABrokenOneStillCount) {
    const ParsedSettings parsed =
        Parse("fullscreen = no\nfullscreen = perhaps\neffect_volume = 40\n");
    // The message says "using no", not the default yes: a broken line leaves whatever an earlier
    // line had set.
    EXPECT_EQ(
        parsed.problems,
        std::vector<std::string>{"line 2: fullscreen must be yes or no, not 'perhaps'; using no"});
    EXPECT_FALSE(parsed.settings.fullscreen);
    EXPECT_EQ(parsed.settings.effectVolume, 40);
}

TEST(ParseSettings, AKeyBoundTwiceIsRefusedWhereItWasBoundLast) {
    // The keys are in the order left, right, down, turn, pause, and the problems in the order they
    // are reported.
    struct Case {
        std::string text;
        std::array<std::string, ActionCount> keys;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"key_left = Right\nkey_right = Left\n", {"Right", "Left", "Down", "Up", "P"}, {}},
        {"key_left = A\nkey_turn = a\n",
         {"A", "Right", "Down", "Up", "P"},
         {"line 2: key_turn: A is already the key of key_left; using Up"}},
        // The turn key's default is the left key's now: that binding goes too.
        {"key_left = Up\n#\nkey_turn = Up\n",
         {"Left", "Right", "Down", "Up", "P"},
         {"line 3: key_turn: Up is already the key of key_left; using Up",
          "line 1: key_left: Up is already the key of key_turn; using Left"}},
        // The pause key is one of the player's keys too.
        {"key_pause = Left\n",
         {"Left", "Right", "Down", "Up", "P"},
         {"line 1: key_pause: Left is already the key of key_left; using P"}},
    };
    for (const Case& c : cases) {
        const ParsedSettings parsed = Parse(c.text);
        EXPECT_EQ(parsed.settings.keys, c.keys) << c.text;
        EXPECT_EQ(parsed.problems, c.problems) << c.text;
    }
}

TEST(ParseSettings, BinaryNoiseNeverThrows) {
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (int run = 0; run < 200; ++run) {
        // Lengths run from 0 to 2999, so the empty text and lines over the length limit can both
        // occur.
        std::string noise(static_cast<size_t>(gen() % 3000), '\0');
        for (char& c : noise) c = static_cast<char>(gen());
        EXPECT_NO_THROW(Parse(noise));
    }
}

TEST(FormatSettings, ReadsBackAsWritten) {
    Settings custom;
    custom.fullscreen = false;
    custom.scaling = Scaling::Sharp;
    custom.soundfont = "/usr/share/sounds/sf2/Some Font.sf2";
    custom.effectVolume = 7;
    custom.musicVolume = 0;
    custom.pauseOnFocusLoss = false;
    // Spelled just as FakeKeyName returns them, as the comparison after reading back is exact.
    custom.keys = {"Keypad 4", "A", "Up", "Down", "P"};
    for (const Settings& settings : {Settings{}, custom}) {
        const ParsedSettings parsed = Parse(FormatSettings(settings));
        EXPECT_EQ(parsed.problems, std::vector<std::string>{});
        EXPECT_EQ(parsed.settings, settings);
    }
}

// A file as a player leaves it: comments, odd spacing and case, a line the
// game does not know, a broken one, a setting given twice, Windows line ends.
constexpr std::string_view HandEdited =
    "; my settings\r\n"
    "FullScreen=yes   \r\n"
    "colour = red\r\n"
    "\r\n"
    "music_volume = loud\r\n"
    "  fullscreen   =  yes\r\n"
    "key_left = a\r\n"
    "# the end";

TEST(EditSettings, ChangesOnlyTheLinesOfWhatChanged) {
    const ParsedSettings parsed = Parse(HandEdited);
    const Settings before = parsed.settings;
    // With nothing changed the text comes back byte for byte, including the broken and unknown
    // lines.
    EXPECT_EQ(EditSettings(HandEdited, before, before), HandEdited);

    Settings after = before;
    after.fullscreen = false;
    // Fullscreen is given twice and the later line is the one that counts, so that one is
    // rewritten, in plain spacing. The earlier "FullScreen=yes" stays as it was typed.
    EXPECT_EQ(EditSettings(HandEdited, before, after),
              "; my settings\r\n"
              "FullScreen=yes   \r\n"
              "colour = red\r\n"
              "\r\n"
              "music_volume = loud\r\n"
              "fullscreen = no\r\n"
              "key_left = a\r\n"
              "# the end");

    // A broken line is the one to mend; a setting without a line gets one at
    // the end, in the file's own line ends.
    after.musicVolume = 40;
    after.soundfont = "/fonts/Bright Bells.sf2";
    // Index 3 is turn and index 2 is down; both change together so that the two keys are exchanged
    // and do not clash.
    after.keys[3] = "Down";
    after.keys[2] = "Up";
    const std::string edited = EditSettings(HandEdited, before, after);
    // "# the end" had no line end, so it gets one before the new lines follow; without it the
    // soundfont line would become part of the comment. The line "key_left = a" keeps its small
    // letter, because the key itself did not change.
    EXPECT_EQ(edited,
              "; my settings\r\n"
              "FullScreen=yes   \r\n"
              "colour = red\r\n"
              "\r\n"
              "music_volume = 40\r\n"
              "fullscreen = no\r\n"
              "key_left = a\r\n"
              "# the end\r\n"
              "soundfont = /fonts/Bright Bells.sf2\r\n"
              "key_down = Up\r\n"
              "key_turn = Down\r\n");
    // The edited text must mean what was asked for, not merely look right.
    EXPECT_EQ(Parse(edited).settings, after);
    // An empty file gets its lines from the very start, with no blank line before them: the result
    // equals that for a single line end, less that first character.
    EXPECT_EQ(EditSettings("", before, after), EditSettings("\n", before, after).substr(1));
    // A last line may end in a bare CR, which reads as its line end.
    EXPECT_EQ(Parse(EditSettings("fullscreen = maybe\r", Settings{}, after)).settings, after);
}

TEST(SettingsPath, FollowsTheXdgConfigFolder) {
    // Builds a fake environment lookup in which HOME is fixed and XDG_CONFIG_HOME is the given
    // value; a null pointer means the variable is unset.
    const auto env = [](const char* config) {
        return [config](const char* name) -> const char* {
            if (std::string_view(name) == "XDG_CONFIG_HOME") return config;
            if (std::string_view(name) == "HOME") return "/home/elf";
            return nullptr;
        };
    };
    EXPECT_EQ(SettingsPath(env("/xdg")), fs::path("/xdg/tinsel/settings.ini"));
    EXPECT_EQ(SettingsPath(env(nullptr)), fs::path("/home/elf/.config/tinsel/settings.ini"));
    // An empty variable is treated like an unset one; taken literally it would give a path without
    // the home folder.
    EXPECT_EQ(SettingsPath(env("")), fs::path("/home/elf/.config/tinsel/settings.ini"));
    // The XDG rules ignore a relative path.
    EXPECT_EQ(SettingsPath(env("relative")), fs::path("/home/elf/.config/tinsel/settings.ini"));
}

TEST(SettingsPath, WithoutHomeTheUserEntryGivesTheFolder) {
    const passwd* user = getpwuid(getuid());
    // The user running the tests needs an entry in the user database; without one the test stops
    // here.
    ASSERT_NE(user, nullptr);
    // Copied into a path at once, because getpwuid returns storage that a later lookup may
    // overwrite.
    const fs::path expected = fs::path(user->pw_dir) / ".config/tinsel/settings.ini";
    // The cast gives both list elements the same type, which the braced list needs.
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(home == nullptr ? "unset" : "empty");
        // Everything except HOME is unset, XDG_CONFIG_HOME included, so neither variable can
        // supply the folder.
        const auto env = [home](const char* name) -> const char* {
            return std::string_view(name) == "HOME" ? home : nullptr;
        };
        EXPECT_EQ(SettingsPath(env), expected);
    }
}

TEST(SettingsFileWithoutAPath, GivesTheDefaultsAndWritesNothing) {
    EXPECT_EQ(LoadSettings({}, FakeKeyName), Settings{});
    EXPECT_FALSE(SaveSettings({}, Settings{}, Settings{}));
    // A temporary name made by adding a suffix to the empty path would turn up in the working
    // folder.
    EXPECT_FALSE(fs::exists(".new"));
}

// Gives each test a settings path inside a temporary folder of its own process, removed before and
// after. The path's parent is not created here, so a test that needs it calls Write or makes it,
// and one that does not can check that the code under test makes it.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        folder_ = fs::temp_directory_path() / ("tinsel-settings-" + std::to_string(getpid()));
        // An aborted run may have left a folder under the same process id.
        fs::remove_all(folder_);
        path_ = folder_ / "tinsel" / "settings.ini";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode keeps the line ends as they are. A missing file reads as an empty string, so
    // check existence separately where that matters.
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void Write(const std::string& text) {
        fs::create_directories(path_.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement.
        std::ofstream(path_, std::ios::binary) << text;
    }

    fs::path folder_, path_;
};

TEST_F(SettingsFile, AMissingFileIsMadeWithTheDefaultsOnlyWhenKept) {
    EXPECT_EQ(LoadSettings(path_, FakeKeyName), Settings{});
    // Loading alone must not create the file; KeepDefaultSettings, next, does that.
    EXPECT_FALSE(fs::exists(path_));
    KeepDefaultSettings(path_);
    EXPECT_EQ(Read(path_), FormatSettings(Settings{}));
    // Once the file has text of its own, keeping the defaults must leave it alone.
    Write("music_volume = 30\n");
    KeepDefaultSettings(path_);
    EXPECT_EQ(Read(path_), "music_volume = 30\n");
    // Nor does a start wait for a busy lock, or say anything of it.
    const FileLock busy(path_);
    // The write time shows a rewrite even if the text came out the same.
    const auto before = fs::last_write_time(path_);
    EXPECT_EQ(SaidBy([&] { KeepDefaultSettings(path_); }), "");
    EXPECT_EQ(fs::last_write_time(path_), before);
}

TEST_F(SettingsFile, ASavedFileLoadsBackAndLeavesNoTemporaryFile) {
    Settings settings;
    settings.fullscreen = false;
    settings.musicVolume = 55;
    Write("fullscreen = yes\n");
    // A link planted at a name the save might have used is left alone.
    fs::create_symlink(folder_ / "victim", path_.string() + ".new");
    // The second argument is what the settings were and the third what they are now; the lines of
    // those that differ are written.
    ASSERT_TRUE(SaveSettings(path_, Settings{}, settings));
    EXPECT_EQ(Read(path_), "fullscreen = no\nmusic_volume = 55\n");
    EXPECT_EQ(LoadSettings(path_, FakeKeyName), settings);
    // The planted link points to a file that does not exist, so writing through the link would
    // have created it.
    EXPECT_FALSE(fs::exists(folder_ / "victim"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_.parent_path())) {
        names.push_back(entry.path().filename());
    }
    // A directory is listed in no fixed order.
    std::sort(names.begin(), names.end());
    // The lock file and the planted link are expected; a further name would be a temporary file
    // left behind.
    EXPECT_EQ(names,
              (std::vector<std::string>{"settings.ini", "settings.ini.lock", "settings.ini.new"}));
}

TEST_F(SettingsFile, SavingKeepsTheHandEditedFile) {
    Write(std::string(HandEdited));
    const Settings before = LoadSettings(path_, FakeKeyName);
    Settings after = before;
    after.fullscreen = false;
    ASSERT_TRUE(SaveSettings(path_, before, after));
    // A save must give the same text as EditSettings does, so the line rules tested above hold on
    // disk too.
    EXPECT_EQ(Read(path_), EditSettings(HandEdited, before, after));
    // Saving with nothing changed succeeds and leaves the text alone.
    ASSERT_TRUE(SaveSettings(path_, after, after));
    EXPECT_EQ(Read(path_), EditSettings(HandEdited, before, after));
}

// What is not a settings file of ours is said, with its cause, and never replaced.
TEST_F(SettingsFile, WhatCannotBeReadIsSaidAndLeftAsItIs) {
    fs::create_directories(path_.parent_path());
    // What make puts at the settings path, and the cause both load and save must then give.
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string said;
    };
    // Opening a FIFO for reading normally blocks until a writer comes, so a load that simply
    // opened it would hang here. The link is followed when it is judged: the message speaks of a
    // device, not of a link. 65 KiB is just over the limit of 64.
    std::vector<Case> cases = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path_.c_str(), 0644), 0); },
         "is not a regular file but a FIFO"},
        {"a folder", [&] { fs::create_directory(path_); }, "is not a regular file but a folder"},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", path_); },
         "is not a regular file but a device"},
        {"too large", [&] { Write(std::string(65 * 1024, '#')); }, "is larger than 64 KiB"},
    };
    if (geteuid() != 0) {  // permissions do not bind root
        // The file is written first and then left with write permission alone, so that reading
        // fails. The cause is taken from strerror because its wording belongs to the system.
        cases.push_back({"unreadable",
                         [&] {
                             Write("fullscreen = no\n");
                             fs::permissions(path_, fs::perms::owner_write);
                         },
                         std::string("cannot be read (") + std::strerror(EACCES) + ")"});
    }
    for (const Case& c : cases) {
        // For the link this removes the link itself, not the device it points to.
        fs::remove_all(path_);
        c.make();
        // Taken without following links, so that a link replaced by a regular file shows up as a
        // change of type.
        const fs::file_status before = fs::symlink_status(path_);
        const std::string atLoad =
            SaidBy([&] { EXPECT_EQ(LoadSettings(path_, FakeKeyName), Settings{}); });
        EXPECT_EQ(atLoad, "tinsel: " + path_.native() + ": " + c.said + "; using the defaults\n")
            << c.what;
        Settings after;
        // One real change, so that the save has something to write and has to refuse.
        after.fullscreen = false;
        const std::string atSave =
            SaidBy([&] { EXPECT_FALSE(SaveSettings(path_, Settings{}, after)); });
        EXPECT_EQ(atSave,
                  "tinsel: the settings were not saved: its file is not one of ours; the "
                  "change holds until the game ends (" +
                      path_.native() + " " + c.said + "; it is left as it is)\n")
            << c.what;
        // A start, which changes nothing, neither writes nor says anything.
        EXPECT_EQ(SaidBy([&] { KeepDefaultSettings(path_); }), "") << c.what;
        EXPECT_EQ(fs::symlink_status(path_).type(), before.type()) << c.what;
    }
}

TEST_F(SettingsFile, BrokenOrHugeFilesGiveTheDefaults) {
    // This is 1 MiB, far over the 64 KiB limit, so the file is turned down for its size.
    Write(std::string(1 << 20, '\x01'));
    EXPECT_EQ(LoadSettings(path_, FakeKeyName), Settings{});
    // A small file with one unreadable line is still used: the good line before it takes effect.
    Write("fullscreen = no\n\x80\x81\x82\n");
    EXPECT_FALSE(LoadSettings(path_, FakeKeyName).fullscreen);
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeFailsTheSaveWithItsCause) {
    // Makes settings.ini a regular file, so the path below it asks for a folder where a file
    // stands and fails with ENOTDIR.
    Write("");
    const std::string said = SaidBy(
        [&] { EXPECT_FALSE(SaveSettings(path_ / "below-a-file.ini", Settings{}, Settings{})); });
    // Looks for the system's cause alone, leaving the rest of the message free to change.
    EXPECT_NE(said.find(std::strerror(ENOTDIR)), std::string::npos) << said;
}

}  // namespace
}  // namespace tinsel
