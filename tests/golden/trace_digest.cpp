/*
 * Each line is cut into key and value texts, compared with the line before, and written according
 * to how the two differ. Integer steps that repeat those of the tick before are held back and
 * joined into one range; a tick that breaks the pattern first has that range written out, then
 * gets a line of its own. Values are compared and copied as text, and read as numbers only to find
 * a step.
 */
#include "trace_digest.h"

#include <charconv>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tinsel::golden {

namespace {

// A long array (the animation frames of every cell) by a hash of its text: it
// changes every tick, and no one reads 180 numbers to see how.
std::string Shortened(std::string value) {
    constexpr size_t LongArray = 100;
    // The size test comes first, so front() is never called on an empty value.
    if (value.size() <= LongArray || value.front() != '[') return value;
    uint64_t hash = 0xcbf29ce484222325ULL;
    // The cast keeps a negative char from being sign-extended into the upper bytes; the product
    // wraps modulo 2^64.
    for (const char c : value) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3ULL;
    char text[20];
    std::snprintf(text, sizeof text, "\"#%016llx\"", static_cast<unsigned long long>(hash));
    return text;
}

// A trace line's top-level keys and their values, as JSON text, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

Fields Split(std::string_view line) {
    Fields fields;
    size_t at = line.find('{') + 1;
    // Needs compact JSON: a blank before a key ends the loop and drops the rest of the line.
    while (at < line.size() && line[at] == '"') {
        const size_t keyEnd = line.find('"', at + 1);
        std::string key(line.substr(at + 1, keyEnd - at - 1));
        size_t end = keyEnd + 2;  // past '":'
        const size_t start = end;
        int depth = 0;
        bool quoted = false;
        for (; end < line.size(); ++end) {
            const char c = line[end];
            if (quoted) {
                if (c == '\\')
                    ++end;
                else if (c == '"')
                    quoted = false;
                continue;
            }
            if (c == '"') quoted = true;
            if (c == '[' || c == '{') ++depth;
            if (c == ']' || c == '}') --depth;
            // In {"a":[1,2],"b":3} the comma in the array is at depth 1 and passed over, the next
            // one ends a's value at depth 0, and the closing brace takes the depth to -1 and ends
            // b's.
            if (depth < 0 || (depth == 0 && c == ',')) break;
        }
        fields.emplace_back(std::move(key),
                            Shortened(std::string(line.substr(start, end - start))));
        at = end + 1;
    }
    return fields;
}

// Takes the text only as a whole: -3 passes, while 1.5, true or a number beyond int64_t gives
// nullopt.
std::optional<int64_t> Integer(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Change {
    std::string key, value;
    std::optional<int64_t> step;  // when both values are integers
    // With a step the values are left out, so a count going from 4 to 5 equals one going from 5 to
    // 6.
    bool operator==(const Change& other) const {
        return key == other.key && (step ? step == other.step : value == other.value);
    }
};

std::vector<Change> Changes(const Fields& before, const Fields& now) {
    std::vector<Change> changes;
    for (const auto& [key, value] : now) {
        if (key == "tick") continue;
        const std::string* old = nullptr;
        for (const auto& field : before) {
            if (field.first == key) old = &field.second;
        }
        if (old != nullptr && *old == value) continue;
        Change change{key, value, std::nullopt};
        // A key that the line before lacked has no old value and so no step, which keeps its tick
        // out of a run.
        const auto a = old ? Integer(*old) : std::nullopt, b = Integer(value);
        if (a && b) change.step = *b - *a;
        changes.push_back(std::move(change));
    }
    return changes;
}

std::string TickLine(const std::string& tick, const std::vector<Change>& changes) {
    std::string line = "{\"tick\":" + tick;
    for (const Change& change : changes) line += ",\"" + change.key + "\":" + change.value;
    return line + "}\n";
}

// Dereferences each step, so the changes must have passed AllSteps.
std::string RunLine(const std::string& first, const std::string& last,
                    const std::vector<Change>& changes) {
    std::string line = "{\"ticks\":\"" + first + ".." + last + "\",\"step\":{";
    for (size_t k = 0; k < changes.size(); ++k) {
        line += (k ? ",\"" : "\"") + changes[k].key + "\":" + std::to_string(*changes[k].step);
    }
    return line + "}}\n";
}

bool AllSteps(const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        if (!change.step) return false;
    }
    // An empty list is no run: a tick without changes gets its own line, such as {"tick":7}.
    return !changes.empty();
}

}  // namespace

// With n at 0, 1, 2, 3 on ticks 1 to 4, tick 1 is copied, tick 2 is written with n as 1 and sets
// the pattern, and ticks 3 and 4 become "3..4" with step 1. The tick is taken by position, so it
// must be the first key.
std::string DigestTrace(std::string_view trace) {
    std::string digest;
    Fields before;
    std::vector<Change> run;  // the steps of the run being gathered
    std::string runFirst, runLast;
    auto closeRun = [&] {
        if (!runFirst.empty()) digest += RunLine(runFirst, runLast, run);
        runFirst.clear();
    };
    while (!trace.empty()) {
        const size_t end = trace.find('\n');
        const std::string_view line = trace.substr(0, end);
        trace = end == std::string_view::npos ? std::string_view() : trace.substr(end + 1);
        Fields now = Split(line);
        const std::string tick = now.empty() ? "" : now.front().second;
        if (before.empty()) {
            digest += std::string(line) + "\n";
        } else {
            std::vector<Change> changes = Changes(before, now);
            if (AllSteps(changes) && changes == run) {
                if (runFirst.empty()) runFirst = tick;
                runLast = tick;
            } else {
                // The range must go out before this tick's line and before run is overwritten, or
                // it would stand out of order with the wrong steps.
                closeRun();
                digest += TickLine(tick, changes);
                run = AllSteps(changes) ? std::move(changes) : std::vector<Change>{};
            }
        }
        before = std::move(now);
    }
    closeRun();
    return digest;
}

}  // namespace tinsel::golden
