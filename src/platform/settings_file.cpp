// Where the settings live and how they reach the disk.
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "platform/diagnostics.h"
#include "platform/settings.h"

namespace tinsel {

namespace {

namespace fs = std::filesystem;

// A settings file is a few hundred bytes; anything this big is not one.
constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

void Complain(const fs::path& path, const std::string& what) {
    Warn(path.native(), ": ", what);
}

// Gives nothing when the file is missing, unreadable or over the limit: 65536 bytes still pass,
// 65537 do not. The size is asked first, so that a huge file is turned down before any of it is
// held in memory.
std::optional<std::string> ReadSmallFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > MaxFileBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file leaves the failure mark on `text`, not on `file`, so it comes back as an empty
    // string and not as nothing.
    if (!file) return std::nullopt;
    return text.str();
}

bool WriteAndSync(const fs::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // The order matters: fflush hands stdio's buffer to the system, and only then can fsync push
    // it to the disk. The first step that fails skips the rest.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even when the writing failed.
    return std::fclose(file) == 0 && written;
}

}  // namespace

fs::path HomeFolder(const std::function<const char*(const char*)>& getenv) {
    const char* home = getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    // Without HOME, the user's entry in the password database says where home is.
    const passwd* user = getpwuid(getuid());
    // The entry belongs to the C library and a later lookup may overwrite it; the returned path
    // holds its own copy.
    if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') return user->pw_dir;
    return {};
}

fs::path SettingsPath(const std::function<const char*(const char*)>& getenv) {
    const char* config = getenv("XDG_CONFIG_HOME");
    // A relative or empty value is passed over: "conf" leads to the home folder's .config, "/conf"
    // to /conf/tinsel/settings.ini.
    if (config != nullptr && *config == '/') return fs::path(config) / "tinsel" / "settings.ini";
    const fs::path home = HomeFolder(getenv);
    if (home.empty()) return {};
    return home / ".config" / "tinsel" / "settings.ini";
}

Settings LoadSettings(const fs::path& path, const KeyNameCheck& isKeyName) {
    if (path.empty()) {
        std::fputs("tinsel: no home folder to keep the settings in; using the defaults\n", stderr);
        return Settings{};
    }
    std::error_code error;
    if (!fs::exists(path, error)) {
        // The result is not needed: SaveSettings reports its own failure, and the defaults hold
        // either way.
        SaveSettings(path, Settings{});
        return Settings{};
    }
    const auto text = ReadSmallFile(path);
    if (!text) {
        Complain(path, "cannot be read or is too large; using the defaults");
        return Settings{};
    }
    ParsedSettings parsed = ParseSettings(*text, isKeyName);
    for (const std::string& problem : parsed.problems) Complain(path, problem);
    return parsed.settings;
}

bool SaveSettings(const fs::path& path, const Settings& settings) {
    if (path.empty()) return false;
    std::error_code error;
    // A failure here is not looked at, as opening the temporary file then fails and is reported.
    fs::create_directories(path.parent_path(), error);
    fs::path temporary = path;
    // The new text goes beside the old file, settings.ini.new next to settings.ini, since a rename
    // cannot cross file systems. Until the rename the old settings stay whole.
    temporary += ".new";
    if (!WriteAndSync(temporary, FormatSettings(settings))) {
        Complain(temporary, "cannot be written");
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, path, error);
    if (error) {
        // The message is built before the remove below, which overwrites `error`.
        Complain(path, "cannot be replaced: " + error.message());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace tinsel
