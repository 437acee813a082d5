// Where the settings live and how they reach the disk.
#include <exception>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include "platform/base/diagnostics.h"
#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"
#include "platform/files/save_problem.h"
#include "platform/settings/settings.h"

namespace tinsel {

namespace {

namespace fs = std::filesystem;

// A settings file is a few hundred bytes; anything this big is not one.
constexpr size_t MaxFileBytes = 64 * 1024;

void Complain(const fs::path& path, const std::string& what) { Warn(path.string(), ": ", what); }

}  // namespace

fs::path HomeFolder(const std::function<const char*(const char*)>& getenv) {
    const char* home = getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
#ifndef _WIN32
    // Without HOME, the user's entry in the password database says where home is.
    const passwd* user = getpwuid(getuid());
    if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') return user->pw_dir;
#endif
    return {};
}

fs::path SettingsPath(const std::function<const char*(const char*)>& getenv) {
    const char* config = getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config == '/') return fs::path(config) / "tinsel" / "settings.ini";
    const fs::path home = HomeFolder(getenv);
    if (home.empty()) return {};
    return home / ".config" / "tinsel" / "settings.ini";
}

Settings LoadSettings(const fs::path& path, const KeyNameLookup& keyName) {
    if (path.empty()) {
        Warn("no home folder to keep the settings in; using the defaults");
        return Settings{};
    }
    const FileContents file = ReadBoundedFile(path, MaxFileBytes);
    if (file.status == FileContents::Status::Missing) return Settings{};
    if (file.status != FileContents::Status::Read) {
        Complain(path, file.problem + "; using the defaults");
        return Settings{};
    }
    ParsedSettings parsed = ParseSettings(file.bytes, keyName);
    for (const std::string& problem : parsed.problems) Complain(path, problem);
    return parsed.settings;
}

namespace {

// Throws what kept the change from the disk.
void WriteSettings(const fs::path& path, const Settings& before, const Settings& after) {
    fs::create_directories(path.parent_path());
    const FileLock lock(path);
    // Read again: the player, or another game, may have changed it since.
    const FileContents file = ReadBoundedFile(path, MaxFileBytes);
    if (file.status == FileContents::Status::Missing) {
        ReplaceFile(path, FormatSettings(after));
    } else if (file.status == FileContents::Status::Read) {
        const std::string edited = EditSettings(file.bytes, before, after);
        if (edited != file.bytes) ReplaceFile(path, edited);
    } else {
        throw FileRefused(path, file.problem);
    }
}

}  // namespace

// A first start leaves the defaults for the player to edit. A start that
// finds anything in the file's place changes nothing, so it writes nothing
// and says nothing: not even when that is odd, or its lock is busy.
void KeepDefaultSettings(const fs::path& path) {
    std::error_code error;
    if (path.empty() || fs::symlink_status(path, error).type() != fs::file_type::not_found) return;
    try {
        WriteSettings(path, Settings{}, Settings{});
    } catch (const std::exception&) {
        // Nothing the player chose is lost: the next change says what is wrong.
    }
}

bool SaveSettings(const fs::path& path, const Settings& before, const Settings& after) {
    if (path.empty()) return false;
    try {
        WriteSettings(path, before, after);
        return true;
    } catch (const std::exception& error) {
        const SaveProblem problem = SaveProblemOf(error);
        Warn("the settings were not saved: ", SaveProblemWords(problem),
             "; the change holds until the game ends (", error.what(), ")");
        return false;
    }
}

}  // namespace tinsel
