// The one way the game reports a problem it lives through: one line on stderr,
// "tinsel: " and what happened. A test may listen instead, and read what was
// said without touching the process's stderr.
#pragma once

#include <string>
#include <string_view>

namespace tinsel {

// Writes one whole line (a newline is added) to stderr, or to the listening
// HeardLines.
void SayLine(const std::string& line);

// The parts as one string, `first` first.
template <typename... Parts>
std::string Joined(std::string_view first, const Parts&... parts) {
    std::string line(first);
    (line.append(std::string_view(parts)), ...);
    return line;
}

// "tinsel: " and the parts, as one line. Not for every tick: it builds a string.
template <typename... Parts>
void Warn(const Parts&... parts) {
    SayLine(Joined("tinsel: ", parts...));
}

// The same, with the terminal's bell first: the player hears that a key failed.
template <typename... Parts>
void WarnWithBell(const Parts&... parts) {
    SayLine(Joined("\atinsel: ", parts...));
}

// Takes the lines in place of stderr for as long as it lives, then gives them
// back to whoever listened before. Tests read `Text()`: each line, with its
// newline. Made and destroyed on the main thread only.
class HeardLines final {
public:
    HeardLines();
    ~HeardLines();
    HeardLines(const HeardLines&) = delete;
    HeardLines& operator=(const HeardLines&) = delete;

    void Hear(std::string_view line);
    const std::string& Text() const { return text_; }

private:
    HeardLines* before_;
    std::string text_;
};

// What `action` said, heard instead of written.
template <typename Action>
std::string SaidBy(Action action) {
    const HeardLines heard;
    action();
    return heard.Text();
}

}  // namespace tinsel
