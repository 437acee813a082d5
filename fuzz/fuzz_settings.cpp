// Any bytes as the settings file: the parse never fails, what it reads is
// written back (whole, and as an edit of the same bytes) and read again the
// same, and an edit that changes nothing keeps every byte.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/settings.h"

namespace {

using namespace tinsel;

// Letters, digits and blanks name a key, spelt with a capital first, as SDL
// gives a key's name back: "escape" is Escape, a reserved key.
std::optional<std::string> KeyName(std::string_view name) {
    if (name.empty() || name.size() > 16) return std::nullopt;
    for (char c : name) {
        if (!(c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
              (c >= 'A' && c <= 'Z'))) {
            return std::nullopt;
        }
    }
    std::string key(name);
    if (key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
    return key;
}

Settings Read(std::string_view text) { return ParseSettings(text, KeyName).settings; }

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Settings read = Read(text);
    Check(Read(FormatSettings(read)) == read);
    Check(EditSettings(text, read, read) == text);

    Settings changed = read;
    changed.fullscreen = !read.fullscreen;
    changed.scaling = read.scaling == Scaling::Smooth ? Scaling::Auto : Scaling::Smooth;
    changed.musicVolume = (read.musicVolume + 37) % 101;
    changed.soundfont = read.soundfont.empty() ? "/fonts/bells.sf2" : "";
    Check(Read(EditSettings(text, read, changed)) == changed);
    return 0;
}
