/*
 * Parses melody and chord text into timed notes and chords, and cuts, shifts and searches the
 * results. ParseLine and ParseChords share one pattern: split the text with Tokens, keep a running
 * tick, place each note or chord there and advance by its duration. The pitch helpers move a `pos`
 * index through one token, and are given the whole token so that Fail can quote it. Malformed text
 * ends in std::invalid_argument.
 */
#include "notation.h"

#include <stdexcept>
#include <string>

#include "midi_file.h"

namespace songgen {
namespace {

[[noreturn]] void Fail(std::string_view token, const char* why) {
    throw std::invalid_argument(std::string(why) + " in \"" + std::string(token) + "\"");
}

// The views point into `text`, whose characters must outlive them. No token is empty, which
// ParseLine relies on when it looks at token[0].
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t begin = text.find_first_not_of(" \t\n", pos);
        if (begin == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\n", begin), text.size());
        tokens.push_back(text.substr(begin, end - begin));
        pos = end;
    }
    return tokens;
}

long UnitTicks(char unit, std::string_view token) {
    switch (unit) {
        case 'w': return 4 * kTicksPerQuarter;
        case 'h': return 2 * kTicksPerQuarter;
        case 'q': return kTicksPerQuarter;
        case 'e': return kTicksPerQuarter / 2;
        case 's': return kTicksPerQuarter / 4;
        default: Fail(token, "unknown duration");
    }
}

// Adds up the parts joined by '~': "h~e" is 960 + 240 = 1200 ticks, and "q." is 480 + 240 = 720.
// All of `text` has to be used, so a second dot or a trailing '~' fails.
long ParseDuration(std::string_view text, std::string_view token) {
    long total = 0;
    std::size_t pos = 0;
    while (true) {
        if (pos >= text.size()) Fail(token, "missing duration");
        long ticks = UnitTicks(text[pos++], token);
        if (pos < text.size() && text[pos] == '.') {
            ticks += ticks / 2;
            ++pos;
        }
        total += ticks;
        if (pos == text.size()) return total;
        if (text[pos++] != '~') Fail(token, "bad duration");
    }
}

// Letter and accidentals of a pitch; moves `pos` past them.
int PitchClass(std::string_view text, std::size_t& pos, std::string_view token) {
    static constexpr int kLetterClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G') Fail(token, "bad pitch");
    int pitchClass = kLetterClass[text[pos++] - 'A'];
    while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b'))
        pitchClass += text[pos++] == '#' ? 1 : -1;
    // Not wrapped to 0..11: "Cb" gives -1, which lets Key place "Cb4" at 60 - 1 = 59, just below
    // middle C.
    return pitchClass;
}

// "C#5" -> 73 (C4 is middle C, key 60); moves `pos` past the octave digit.
int Key(std::string_view text, std::size_t& pos, std::string_view token) {
    const int pitchClass = PitchClass(text, pos, token);
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') Fail(token, "missing octave");
    const int octave = text[pos++] - '0';
    return 12 * (octave + 1) + pitchClass;
}

// The % operator keeps the sign, so -1 stays -1; adding 12 and reducing again gives 11.
int Wrap(int pitchClass) { return ((pitchClass % 12) + 12) % 12; }

// Intervals are semitones above the root, root first, and ParseChords keeps that order in the
// chord's tones.
std::vector<int> Quality(std::string_view name, std::string_view token) {
    struct Entry {
        std::string_view name;
        std::vector<int> intervals;
    };
    static const Entry kQualities[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus4", {0, 5, 7}},  {"6", {0, 4, 7, 9}},
    };
    for (const Entry& entry : kQualities)
        if (entry.name == name) return entry.intervals;
    Fail(token, "unknown chord quality");
}

// Keeps bar lines honest: each must fall whole bars after the first.
class BarCheck {
public:
    explicit BarCheck(long barTicks) : barTicks_(barTicks) {}
    void At(long tick, std::string_view token) {
        if (first_ < 0) first_ = tick;
        if ((tick - first_) % barTicks_ != 0) Fail(token, "bar line inside a bar");
    }

private:
    long barTicks_;
    // Negative means no bar line yet, so ticks must not be negative. After a pickup of 480 in bars
    // of 1920, the second bar line may fall at 2400.
    long first_ = -1;
};

}  // namespace

Line ParseLine(std::string_view text, long barTicks, int transpose) {
    Line line;
    BarCheck bars(barTicks);
    for (std::string_view token : Tokens(text)) {
        if (token == "|") {
            bars.At(line.length, token);
            continue;
        }
        if (token[0] == 'r') {
            line.length += ParseDuration(token.substr(1), token);
            continue;
        }
        std::vector<int> keys;
        std::size_t pos = 0;
        keys.push_back(Key(token, pos, token));
        while (pos < token.size() && token[pos] == '+') keys.push_back(Key(token, ++pos, token));
        const long length = ParseDuration(token.substr(pos), token);
        for (int key : keys) line.notes.push_back({line.length, length, key + transpose});
        line.length += length;
    }
    return line;
}

std::vector<Chord> ParseChords(std::string_view text, long barTicks, int transpose) {
    std::vector<Chord> chords;
    BarCheck bars(barTicks);
    long now = 0;
    for (std::string_view token : Tokens(text)) {
        if (token == "|") {
            bars.At(now, token);
            continue;
        }
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) Fail(token, "missing ':' before the duration");
        std::size_t pos = 0;
        const int root = PitchClass(token, pos, token);
        const std::size_t slash = token.find('/');
        // Without a slash, `slash` is npos, the largest value, so min picks the colon and the bass
        // branch below is skipped.
        const std::size_t qualityEnd = std::min(slash, colon);
        // The bass starts out as the root. "D/F#:w" gets tones 2, 6, 9 and bass 2, which the slash
        // branch then replaces with 6.
        Chord chord{now, ParseDuration(token.substr(colon + 1), token), {}, Wrap(root + transpose)};
        for (int interval : Quality(token.substr(pos, qualityEnd - pos), token))
            chord.tones.push_back(Wrap(root + interval + transpose));
        if (slash < colon) {
            std::size_t bassPos = slash + 1;
            chord.bass = Wrap(PitchClass(token, bassPos, token) + transpose);
            if (bassPos != colon) Fail(token, "bad bass note");
        }
        now += chord.length;
        chords.push_back(std::move(chord));
    }
    return chords;
}

// Starts are not rebased, so an excerpt is played from the same offset as the whole line. A note
// that began before `from` is dropped, and one running past `to` keeps its full length.
Line Excerpt(const Line& line, long from, long to) {
    Line part{{}, to};
    for (const Note& note : line.notes)
        if (note.start >= from && note.start < to) part.notes.push_back(note);
    return part;
}

std::vector<Chord> Excerpt(const std::vector<Chord>& chords, long from, long to) {
    std::vector<Chord> part;
    for (const Chord& chord : chords)
        if (chord.start >= from && chord.start < to) part.push_back(chord);
    return part;
}

Line Shifted(Line line, int semitones) {
    for (Note& note : line.notes) note.key += semitones;
    return line;
}

// Relies on chords being in order and end to end, as ParseChords makes them, so the first that
// ends after `tick` is the one sounding. The reference points into `chords`, which must outlive
// it.
const Chord& ChordAt(const std::vector<Chord>& chords, long tick) {
    if (chords.empty()) throw std::invalid_argument("no chords");
    for (const Chord& chord : chords)
        if (tick < chord.start + chord.length) return chord;
    return chords.back();
}

}  // namespace songgen
