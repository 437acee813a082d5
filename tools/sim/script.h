// The input script: the key and close events to hand to the game, by tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tinsel::sim {

enum class EventKind { Down, Press, Close };

struct Event {
    int64_t tick = 0;
    EventKind kind = EventKind::Close;
    uint16_t code = 0;  // the virtual key of Down, the character of Press
    bool operator==(const Event&) const = default;
};

// A line that is neither an event, blank nor a comment.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One line without its end of line. Nothing for a blank line or a comment;
// ScriptError for anything else that is not an event.
std::optional<Event> ParseScriptLine(std::string_view line);

// A script is bounded as the game bounds its files: a stream without end
// (a device, a pipe) is refused once it passes these.
constexpr size_t MaxScriptBytes = 64 << 20;
constexpr size_t MaxScriptLineBytes = 4096;

// Every event of the script, ordered by tick; events of one tick keep the
// order of the file. ScriptError names the line number and its text, or the
// bound the script passed.
std::vector<Event> ReadScript(std::istream& in);

}  // namespace tinsel::sim
