#include "scores/profile_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace tinsel {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A NUL ends a line too, so no text read from a file ever holds one.
constexpr std::string_view LineEnds = "\r\n\0"sv;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string LookupKey(std::string_view section, std::string_view key) {
    return Lower(section) + '\n' + Lower(key);
}

std::string_view SectionName(std::string_view header) {
    header.remove_prefix(1);  // the "["
    return Trimmed(header.substr(0, header.find(']')));
}

std::vector<uint8_t> ReadUpTo(int fd, size_t limit) {
    std::vector<uint8_t> bytes(limit);
    size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = read(fd, bytes.data() + filled, limit - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

std::string Profile::Value(std::string_view section, std::string_view key,
                           std::string_view fallback) const {
    const auto found = values_.find(LookupKey(section, key));
    return found == values_.end() ? std::string(fallback) : found->second;
}

bool Profile::HasSection(std::string_view section) const { return sections_.contains(Lower(section)); }

Profile ParseProfile(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    Profile profile;
    std::string_view section;
    bool inFirstOfItsName = false;  // keys before any header count nowhere
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(LineEnds), text.size());
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));

        if (line.starts_with('[')) {
            section = SectionName(line);
            inFirstOfItsName = profile.sections_.insert(Lower(section)).second;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inFirstOfItsName || line.starts_with(';') || equals == std::string_view::npos) continue;
        const std::string_view value = Unquoted(Trimmed(line.substr(equals + 1)));
        profile.values_.try_emplace(LookupKey(section, Trimmed(line.substr(0, equals))),
                                    value.substr(0, MaxProfileValue));
    }
    return profile;
}

Profile ReadProfile(const std::filesystem::path& file, std::string* problem) {
    std::string ignored;
    std::string& said = problem ? *problem : ignored;
    // Non-blocking, so that a pipe in the file's place cannot hang the open.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) said = std::string("cannot be read: ") + std::strerror(errno);
        return {};
    }
    std::vector<uint8_t> bytes;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const auto size = static_cast<size_t>(info.st_size);
        if (size > MaxProfileBytes) said = "is larger than 1 MiB: only its start is read";
        bytes = ReadUpTo(fd, std::min(size, MaxProfileBytes));
    } else {
        said = "is not a regular file";
    }
    close(fd);
    return ParseProfile(bytes);
}

}  // namespace tinsel
