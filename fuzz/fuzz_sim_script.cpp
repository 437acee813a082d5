// Any bytes as the simulator's input script: either a ScriptError with a
// short message, or events in tick order that read back the same when
// written out as a script of their own.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "script.h"

namespace {

using tinsel::sim::Event;
using tinsel::sim::EventKind;

// The longest message a line may give: its number, the words, 80 bytes quoted
// four to a byte and the length of the whole line.
constexpr size_t LongestMessage = 400;

std::vector<Event> Read(const std::string& text, bool& failed) {
    std::istringstream in(text);
    try {
        failed = false;
        return tinsel::sim::ReadScript(in);
    } catch (const tinsel::sim::ScriptError& error) {
        if (std::string(error.what()).size() > LongestMessage) std::abort();
        failed = true;
        return {};
    }
}

std::string Line(const Event& event) {
    const std::string tick = std::to_string(event.tick);
    switch (event.kind) {
        case EventKind::Down: return tick + " down " + std::to_string(event.code) + "\n";
        case EventKind::Press: return tick + " press " + std::to_string(event.code) + "\n";
        case EventKind::Close: return tick + " close\n";
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool failed = false;
    const std::vector<Event> events = Read({reinterpret_cast<const char*>(data), size}, failed);
    if (failed) return 0;
    const auto byTick = [](const Event& a, const Event& b) { return a.tick < b.tick; };
    if (!std::is_sorted(events.begin(), events.end(), byTick)) std::abort();
    std::string script;
    for (const Event& event : events) {
        if (event.tick < 1 || (event.kind == EventKind::Press && event.code > 255)) std::abort();
        script += Line(event);
    }
    if (Read(script, failed) != events || failed) std::abort();
    return 0;
}
