// The desktop settings file: what it reads, what it makes of broken lines,
// and that what it writes reads back the same.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "platform/settings.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

bool FakeKeyName(std::string_view name) {
    static const std::set<std::string_view> names = {"Left", "Right", "Down",
                                                     "Up",   "A",     "Keypad 4"};
    return names.contains(name);
}

ParsedSettings Parse(std::string_view text) { return ParseSettings(text, FakeKeyName); }

TEST(ParseSettings, ReadsEverySetting) {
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
        "key_turn = Down\n");
    EXPECT_EQ(parsed.problems, std::vector<std::string>{});
    Settings expected;
    expected.fullscreen = false;
    expected.scaling = Scaling::Smooth;
    expected.soundfont = "/home/me/My Fonts/a=b.sf2";
    expected.effectVolume = 0;
    expected.musicVolume = 100;
    expected.pauseOnFocusLoss = false;
    expected.keys = {"A", "Keypad 4", "Up", "Down"};
    EXPECT_EQ(parsed.settings, expected);
}

TEST(ParseSettings, NamesAndWordsInAnyCaseAndWindowsLineEnds) {
    const ParsedSettings parsed =
        Parse("FullScreen = NO\r\nScaling = Sharp\r\nMUSIC_VOLUME = 30\r\n");
    EXPECT_EQ(parsed.problems, std::vector<std::string>{});
    EXPECT_FALSE(parsed.settings.fullscreen);
    EXPECT_EQ(parsed.settings.scaling, Scaling::Sharp);
    EXPECT_EQ(parsed.settings.musicVolume, 30);
}

TEST(ParseSettings, ABrokenLineIsNamedAndItsSettingKeepsItsDefault) {
    struct BrokenCase {
        std::string text;
        std::string problem;
    };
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
        EXPECT_EQ(parsed.problems, std::vector<std::string>{c.problem}) << c.text;
        EXPECT_EQ(parsed.settings, Settings{}) << c.text;
    }
}

TEST(ParseSettings, GoodLinesAroundABrokenOneStillCount) {
    const ParsedSettings parsed =
        Parse("fullscreen = no\nfullscreen = perhaps\neffect_volume = 40\n");
    EXPECT_EQ(parsed.problems, std::vector<std::string>{
                                   "line 2: fullscreen must be yes or no, not 'perhaps'; using no"});
    EXPECT_FALSE(parsed.settings.fullscreen);
    EXPECT_EQ(parsed.settings.effectVolume, 40);
}

TEST(ParseSettings, BinaryNoiseNeverThrows) {
    std::mt19937 gen(7);
    for (int run = 0; run < 200; ++run) {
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
    custom.keys = {"Keypad 4", "A", "Up", "Down"};
    for (const Settings& settings : {Settings{}, custom}) {
        const ParsedSettings parsed = Parse(FormatSettings(settings));
        EXPECT_EQ(parsed.problems, std::vector<std::string>{});
        EXPECT_EQ(parsed.settings, settings);
    }
}

TEST(SettingsPath, FollowsTheXdgConfigFolder) {
    const auto env = [](const char* config) {
        return [config](const char* name) -> const char* {
            if (std::string_view(name) == "XDG_CONFIG_HOME") return config;
            if (std::string_view(name) == "HOME") return "/home/elf";
            return nullptr;
        };
    };
    EXPECT_EQ(SettingsPath(env("/xdg")), fs::path("/xdg/tinsel/settings.ini"));
    EXPECT_EQ(SettingsPath(env(nullptr)), fs::path("/home/elf/.config/tinsel/settings.ini"));
    EXPECT_EQ(SettingsPath(env("")), fs::path("/home/elf/.config/tinsel/settings.ini"));
    // The XDG rules ignore a relative path.
    EXPECT_EQ(SettingsPath(env("relative")), fs::path("/home/elf/.config/tinsel/settings.ini"));
}

TEST(SettingsPath, WithoutHomeTheUserEntryGivesTheFolder) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const fs::path expected = fs::path(user->pw_dir) / ".config/tinsel/settings.ini";
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(home == nullptr ? "unset" : "empty");
        const auto env = [home](const char* name) -> const char* {
            return std::string_view(name) == "HOME" ? home : nullptr;
        };
        EXPECT_EQ(SettingsPath(env), expected);
    }
}

TEST(SettingsFileWithoutAPath, GivesTheDefaultsAndWritesNothing) {
    EXPECT_EQ(LoadSettings({}, FakeKeyName), Settings{});
    EXPECT_FALSE(SaveSettings({}, Settings{}));
    EXPECT_FALSE(fs::exists(".new"));
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tinsel-settings-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        path_ = folder_ / "tinsel" / "settings.ini";
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void Write(const std::string& text) {
        fs::create_directories(path_.parent_path());
        std::ofstream(path_, std::ios::binary) << text;
    }

    fs::path folder_, path_;
};

TEST_F(SettingsFile, AMissingFileIsMadeWithTheDefaults) {
    EXPECT_EQ(LoadSettings(path_, FakeKeyName), Settings{});
    EXPECT_EQ(Read(path_), FormatSettings(Settings{}));
}

TEST_F(SettingsFile, ASavedFileLoadsBackAndLeavesNoTemporaryFile) {
    Settings settings;
    settings.fullscreen = false;
    settings.musicVolume = 55;
    Write("fullscreen = yes\n");
    ASSERT_TRUE(SaveSettings(path_, settings));
    EXPECT_EQ(LoadSettings(path_, FakeKeyName), settings);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(path_.parent_path()), {}),
              std::vector<fs::path>{path_});
}

TEST_F(SettingsFile, BrokenOrHugeFilesGiveTheDefaults) {
    Write(std::string(1 << 20, '\x01'));
    EXPECT_EQ(LoadSettings(path_, FakeKeyName), Settings{});
    Write("fullscreen = no\n\x80\x81\x82\n");
    EXPECT_FALSE(LoadSettings(path_, FakeKeyName).fullscreen);
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeFailsTheSaveQuietly) {
    Write("");
    EXPECT_FALSE(SaveSettings(path_ / "below-a-file.ini", Settings{}));
}

}  // namespace
}  // namespace tinsel
