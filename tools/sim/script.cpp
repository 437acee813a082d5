/*
 * Reads a script of events from a stream and returns them in tick order. ReadScript gathers bytes
 * into lines under fixed bounds and passes each line to ParseScriptLine, which splits it into
 * fields and checks them. The inner helpers report a bad line by returning nothing;
 * ParseScriptLine turns that into a ScriptError quoting the line, and ReadScript adds the line
 * number.
 */
#include "script.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

namespace tinsel::sim {

namespace {

constexpr std::string_view Blanks = " \t";

// Splits on blanks; more than three fields is junk, so one more is enough to tell.
std::vector<std::string_view> Fields(std::string_view line) {
    // The fields are views into the caller's line and last only as long as its text.
    std::vector<std::string_view> fields;
    while (fields.size() < 4) {
        const size_t start = line.find_first_not_of(Blanks);
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        // At the last field find_first_of gives npos, the largest size_t, and min turns it into
        // the length that remains.
        const size_t end = std::min(line.find_first_of(Blanks), line.size());
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return fields;
}

// A plain decimal number within [low, high].
std::optional<int64_t> Decimal(std::string_view text, int64_t low, int64_t high) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    if (value < low || value > high) return {};
    return value;
}

std::optional<Event> ParseFields(const std::vector<std::string_view>& fields) {
    if (fields.size() < 2) return {};
    // Ticks count from 1. The run waits for the first unhandled event's tick to come up, so an
    // event at tick 0 would block all later ones.
    const auto tick = Decimal(fields[0], 1, std::numeric_limits<int64_t>::max());
    if (!tick) return {};
    const std::string_view word = fields[1];
    if (word == "close") {
        if (fields.size() != 2) return {};
        return Event{*tick, EventKind::Close, 0};
    }
    if (fields.size() != 3) return {};
    // Stays empty for an unknown word as well as for a code out of range, so one check below
    // refuses both.
    std::optional<int64_t> code;
    EventKind kind{};
    if (word == "down") {
        kind = EventKind::Down;
        code = Decimal(fields[2], 0, 65535);
    } else if (word == "press") {
        kind = EventKind::Press;
        // The game takes a pressed character as a single byte, so 256 would otherwise arrive as 0.
        code = Decimal(fields[2], 0, 255);
    }
    if (!code) return {};
    return Event{*tick, kind, static_cast<uint16_t>(*code)};
}

// The line as an error message shows it: the first bytes only, and every
// byte that could upset a terminal written as \xNN.
std::string Quoted(std::string_view line) {
    constexpr size_t Shown = 80;
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : line.substr(0, Shown)) {
        // char may be signed; without the cast a byte such as 0xE9 would be negative and could not
        // index Hex. Here it becomes \xe9.
        const auto byte = static_cast<uint8_t>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    if (line.size() > Shown) quoted += " (" + std::to_string(line.size()) + " bytes in all)";
    return quoted;
}

}  // namespace

std::optional<Event> ParseScriptLine(std::string_view line) {
    // A carriage return is not among Blanks, so one left by a CRLF ending would stick to the last
    // field and spoil it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto fields = Fields(line);
    // A # opens a comment only at the start of the line: "5 close # end" has four fields and is
    // malformed.
    if (fields.empty() || fields[0].front() == '#') return {};
    if (auto event = ParseFields(fields)) return event;
    throw ScriptError("malformed event " + Quoted(line));
}

std::vector<Event> ReadScript(std::istream& in) {
    std::vector<Event> events;
    std::string line;
    size_t bytes = 0;
    int number = 1;
    // Ends the current line: stores its event if it has one, then clears the buffer and counts on,
    // which the loop relies on for the next line.
    const auto parse = [&] {
        try {
            if (auto event = ParseScriptLine(line)) events.push_back(*event);
        } catch (const ScriptError& error) {
            throw ScriptError("line " + std::to_string(number) + ": " + error.what());
        }
        line.clear();
        ++number;
    };
    // Reads byte by byte so that both bounds apply before memory grows; reading whole lines would
    // first collect an endless one.
    for (std::istreambuf_iterator<char> at(in), end; at != end; ++at) {
        if (++bytes > MaxScriptBytes) {
            throw ScriptError("the script is larger than " + std::to_string(MaxScriptBytes >> 20) +
                              " MiB");
        }
        if (*at == '\n') {
            // The newline is tested first, so a line of exactly 4096 bytes passes and the 4097th
            // byte is refused.
            parse();
        } else if (line.size() == MaxScriptLineBytes) {
            throw ScriptError("line " + std::to_string(number) + " is longer than " +
                              std::to_string(MaxScriptLineBytes) + " bytes");
        } else {
            line += *at;
        }
    }
    // The last line may lack its newline.
    if (!line.empty()) parse();
    // Stable, so that events of the same tick stay in file order.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick < b.tick; });
    return events;
}

}  // namespace tinsel::sim
