// The replay's text form: one value a line, "key value...", then the events
// as the simulator's script has them, then a check of all that.
#include "replay/replay.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace tinsel {

namespace {

// The space is part of the key here for writing; when reading, `Value` is given the bare word and
// tests for the space itself.
constexpr std::string_view CheckKey = "check ";

// FNV-1a: enough to tell a file edited by hand, which is all it is for.
uint64_t CheckOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Zero-padded to sixteen digits because ParseReplay compares the check as text, not as a number.
std::string Hex64(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

void Line(std::string& out, std::string_view key, std::string_view value) {
    out.append(key).append(" ").append(value).append("\n");
}

void Number(std::string& out, std::string_view key, int64_t value) {
    Line(out, key, std::to_string(value));
}

template <typename T, size_t N>
void Numbers(std::string& out, std::string_view key, const std::array<T, N>& values) {
    out.append(key);
    for (const T value : values) out.append(" ").append(std::to_string(value));
    out.append("\n");
}

// Seventeen digits give a double back exactly.
template <size_t N>
void Phases(std::string& out, std::string_view key, const std::array<double, N>& values) {
    out.append(key);
    for (const double value : values) {
        char text[32];
        std::snprintf(text, sizeof text, " %.17g", value);
        out.append(text);
    }
    out.append("\n");
}

// Hex keeps a space or line break in the name from upsetting the line format: "Al" becomes 416c.
// ReadName takes the "-" of an empty name to mean that there is nothing to store.
std::string HexOf(std::string_view bytes) {
    if (bytes.empty()) return "-";
    std::string hex;
    for (const char c : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<uint8_t>(c));
        hex += pair;
    }
    return hex;
}

const char* EndWord(ReplayEnd end) { return end == ReplayEnd::Curtain ? "curtain" : "left"; }

// Reads the file line by line, each line's key as expected, in order.
class Reader {
public:
    // Holds a view, not a copy: the text must outlive the reader and the lines it hands out.
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return text_.empty(); }
    size_t Remaining() const { return text_.size(); }

    // Takes one line off the front of the text. The count goes up first, so that Damaged names the
    // line being read, and the last line too must end in a line break.
    std::string_view NextLine() {
        ++lineNumber_;
        const size_t end = text_.find('\n');
        if (end == std::string_view::npos) Damaged("it ends in the middle of a line");
        std::string_view line = text_.substr(0, end);
        text_.remove_prefix(end + 1);
        return line;
    }

    // The words after `key` on the next line.
    std::string_view Value(std::string_view key) {
        const std::string_view line = NextLine();
        // The space after the key is tested so that a longer key with the same beginning does not
        // match: "start" would refuse "start-tick 5". An empty value passes here and is left to
        // the caller to judge.
        if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ')
            Damaged("has no \"" + std::string(key) + "\" where it should be");
        return line.substr(key.size() + 1);
    }

    template <typename T>
    T Number(std::string_view key, T lowest, T highest) {
        return NumberOf<T>(key, Value(key), lowest, highest);
    }

    // Reads the whole word as one number. from_chars skips no leading space and reports a value
    // too big for T, and comparing `end` with the word's end refuses leftovers, as in "12x".
    template <typename T>
    T NumberOf(std::string_view key, std::string_view word, T lowest, T highest) {
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size() || value < lowest ||
            value > highest)
            Damaged("has a wrong " + std::string(key));
        return value;
    }

    template <typename T, size_t N>
    void Numbers(std::string_view key, std::array<T, N>& values, T lowest, T highest) {
        std::string_view rest = Value(key);
        for (T& value : values) {
            const size_t space = rest.find(' ');
            // On the last value `space` is npos, and substr then takes all that is left.
            value = NumberOf<T>(key, rest.substr(0, space), lowest, highest);
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            // A missing space is right after the last value and an error before it. For two
            // values, "1 0" passes, "1" stops here with too few, and "1 0 1" leaves "1" in `rest`
            // for the test after the loop.
            if (&value != &values.back() && space == std::string_view::npos)
                Damaged("has too few values of " + std::string(key));
        }
        if (!rest.empty()) Damaged("has too many values of " + std::string(key));
    }

    template <size_t N>
    void Phases(std::string_view key, std::array<double, N>& values) {
        // strtod needs a terminating zero, which a view into the file lacks; the copy also keeps
        // it from reading on into the next line.
        const std::string rest(Value(key));
        const char* at = rest.c_str();
        for (double& value : values) {
            char* end = nullptr;
            value = std::strtod(at, &end);
            // `end == at` means no number was found, which is also how too few values show up. The
            // range is written as a negation so that NaN, for which both comparisons are false, is
            // refused as well.
            if (end == at || (*end != ' ' && *end != '\0') || !(value >= 0 && value < 16))
                Damaged("has a wrong " + std::string(key));
            // `at` now stands on the space before the next value, which strtod skips by itself.
            at = end;
        }
        if (*at != '\0') Damaged("has too many values of " + std::string(key));
    }

    // Ends the parse from wherever it is called; being noreturn, it lets callers carry on below as
    // if the test had passed.
    [[noreturn]] void Damaged(const std::string& why) const {
        throw ReplayError(ReplayError::Kind::Damaged,
                          "line " + std::to_string(lineNumber_) + " " + why);
    }

private:
    // What is still unread; it shrinks from the front as lines are taken.
    std::string_view text_;
    int lineNumber_ = 0;
};

// Takes lower-case digits alone, as HexOf writes them; anything else gives -1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void ReadName(Reader& reader, ReplayStart& start) {
    const std::string_view hex = reader.Value("name");
    if (hex == "-") return;
    // Two digits make a byte, so an odd count is wrong. The length is limited here, before the
    // loop stores anything: "416c" fills name[0] and name[1] and gives a nameLength of 2.
    if (hex.size() % 2 != 0 || hex.size() / 2 > ReplayNameLength)
        reader.Damaged("has a wrong name");
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) reader.Damaged("has a wrong name");
        start.name[i / 2] = static_cast<char>(high * 16 + low);
    }
    start.nameLength = static_cast<uint8_t>(hex.size() / 2);
}

void ReadRemoveMap(Reader& reader, ReplayStart& start) {
    const std::string_view cells = reader.Value("remove-map");
    // One character a cell; the exact length is settled first, so the loop can index without
    // further tests.
    if (cells.size() != ReplayCells) reader.Damaged("has a wrong remove-map");
    for (int i = 0; i < ReplayCells; ++i) {
        if (cells[i] != '0' && cells[i] != '1') reader.Damaged("has a wrong remove-map");
        start.removeMap[i] = static_cast<uint8_t>(cells[i] - '0');
    }
}

// Reads "tick kind code". Ticks may repeat but not go back, since several events can fall in one
// tick, and none may lie past the game's last tick.
ReplayEvent ReadEvent(Reader& reader, uint32_t lastTick, uint32_t ticks) {
    const std::string_view line = reader.NextLine();
    // In "12 down 37" the spaces are at 2 and 7, so the kind is the 4 characters from 3. Were
    // there more than two spaces, the kind would contain one and match neither word below.
    const size_t first = line.find(' '), second = line.rfind(' ');
    if (first == std::string_view::npos || first == second) reader.Damaged("is no event");
    ReplayEvent event;
    // An event of the game's first tick would come before the game itself.
    event.tick = reader.NumberOf<uint32_t>("event's tick", line.substr(0, first),
                                           std::max<uint32_t>(lastTick, 2), ticks);
    const std::string_view kind = line.substr(first + 1, second - first - 1);
    const std::string_view code = line.substr(second + 1);
    if (kind == "down") {
        event.kind = ReplayEventKind::Down;
        event.code = reader.NumberOf<uint16_t>("event's key", code, 0, 65535);
    } else if (kind == "press") {
        event.kind = ReplayEventKind::Press;
        event.code = reader.NumberOf<uint16_t>("event's character", code, 0, 255);
    } else {
        reader.Damaged("is no event");
    }
    return event;
}

}  // namespace

// Writes the lines in the very order in which ParseReplay asks for them. The reader has no
// optional or reordered keys, so a field added, moved or renamed here must change there too.
std::string ReplayText(const Replay& replay) {
    const ReplayStart& s = replay.start;
    std::string out;
    // An estimate to save regrowth, not a limit: a longer text still fits.
    out.reserve(8192 + replay.events.size() * 16);
    out.append(ReplayMagic).append("\n");
    Line(out, "version", replay.version);
    Number(out, "complete", replay.complete ? 1 : 0);
    Line(out, "end", EndWord(replay.end));
    Number(out, "start-tick", replay.startTick);
    Number(out, "ticks", replay.ticks);
    Number(out, "score", replay.score);
    Number(out, "level", replay.level);
    Number(out, "seed", s.seed);
    // Not through Number, whose int64_t would turn a count in the upper half of the unsigned range
    // negative, and the parser would refuse it.
    Line(out, "draws", std::to_string(s.draws));
    Number(out, "drop-ticks", s.dropTicks);
    Number(out, "shrink-step", s.shrinkStep);
    Number(out, "curtain-offset", s.curtainOffset);
    Number(out, "title-ticks", s.titleTicks);
    Number(out, "gameover-ticks", s.gameOverTicks);
    Number(out, "intro-scroll", s.introScroll);
    Number(out, "band-scroll", s.bandScroll);
    Number(out, "hiscore-rank", s.hiScoreRank);
    Line(out, "name", HexOf(std::string_view(s.name.data(), s.nameLength)));
    Line(out, "sound", std::to_string(s.soundOn) + " " + std::to_string(s.musicOn));
    Line(out, "songs", std::to_string(s.wantedSong) + " " + std::to_string(s.playingSong));
    Numbers(out, "snow-x", s.snowX);
    Numbers(out, "snow-y", s.snowY);
    Numbers(out, "frame-map", s.frameMap);
    std::string cells(ReplayCells, '0');
    // Any non-zero cell is written as 1, so what is read back is 0 or 1, not the former value.
    for (int i = 0; i < ReplayCells; ++i) cells[i] = s.removeMap[i] != 0 ? '1' : '0';
    Line(out, "remove-map", cells);
    Phases(out, "title-phases", s.titlePhases);
    Phases(out, "gameover-phases", s.gameOverPhases);
    Phases(out, "nameentry-phases", s.nameEntryPhases);
    // The count goes before the events because they have no key of their own: it tells the parser
    // where they stop and the check begins.
    Number(out, "events", static_cast<int64_t>(replay.events.size()));
    for (const ReplayEvent& event : replay.events) {
        out.append(std::to_string(event.tick))
            .append(event.kind == ReplayEventKind::Down ? " down " : " press ")
            .append(std::to_string(event.code))
            .append("\n");
    }
    // Taken over everything written so far, line breaks included, and before the check's own line
    // is added.
    const std::string check = Hex64(CheckOf(out));
    out.append(CheckKey).append(check).append("\n");
    return out;
}

// The line break is part of the test, so a first line that merely begins with the magic is not
// accepted.
bool LooksLikeReplay(std::string_view text) {
    return text.starts_with(ReplayMagic) && text.size() > ReplayMagic.size() &&
           text[ReplayMagic.size()] == '\n';
}

// Works from the coarse to the fine: first whether it is a replay at all, then its version, then
// each line in order, and the check last. A line of the wrong form is thus reported with its
// number, while a well-formed edit is reported as a change.
Replay ParseReplay(std::string_view text, std::string_view version) {
    if (!LooksLikeReplay(text))
        throw ReplayError(ReplayError::Kind::NotOurs, "is not a replay of tinsel");
    Reader reader(text);
    reader.NextLine();
    Replay replay;
    replay.version = std::string(reader.Value("version"));
    // Compared before any other field, so a replay from another version is reported as that even
    // if its later lines are laid out differently. The match is exact.
    if (replay.version != version) {
        throw ReplayError(ReplayError::Kind::OtherVersion,
                          "is a replay of tinsel " + replay.version + ", and this is tinsel " +
                              std::string(version) + ": a replay plays only on its own version");
    }
    replay.complete = reader.Number<int>("complete", 0, 1) == 1;
    const std::string_view end = reader.Value("end");
    if (end != "curtain" && end != "left") reader.Damaged("has a wrong end");
    replay.end = end == "curtain" ? ReplayEnd::Curtain : ReplayEnd::Left;
    // Half the range as the upper bound leaves room to add the game's ticks, at most INT32_MAX,
    // without overflow.
    replay.startTick = reader.Number<int64_t>("start-tick", 1, INT64_MAX / 2);
    replay.ticks = reader.Number<int32_t>("ticks", 1, INT32_MAX);
    replay.score = reader.Number<int32_t>("score", INT32_MIN, INT32_MAX);
    replay.level = reader.Number<int32_t>("level", INT32_MIN, INT32_MAX);
    ReplayStart& s = replay.start;
    s.seed = reader.Number<uint32_t>("seed", 0, UINT32_MAX);
    s.draws = reader.Number<uint64_t>("draws", 0, UINT64_MAX);
    s.dropTicks = reader.Number<int32_t>("drop-ticks", 0, INT32_MAX);
    s.shrinkStep = reader.Number<int32_t>("shrink-step", INT32_MIN, INT32_MAX);
    s.curtainOffset = reader.Number<int32_t>("curtain-offset", INT32_MIN, INT32_MAX);
    s.titleTicks = reader.Number<int32_t>("title-ticks", INT32_MIN, INT32_MAX);
    s.gameOverTicks = reader.Number<int32_t>("gameover-ticks", INT32_MIN, INT32_MAX);
    s.introScroll = reader.Number<int32_t>("intro-scroll", INT32_MIN, INT32_MAX);
    s.bandScroll = reader.Number<int32_t>("band-scroll", INT32_MIN, INT32_MAX);
    s.hiScoreRank = reader.Number<int32_t>("hiscore-rank", INT32_MIN, INT32_MAX);
    ReadName(reader, s);
    std::array<uint8_t, 2> sound{};
    reader.Numbers<uint8_t>("sound", sound, 0, 1);
    s.soundOn = sound[0];
    s.musicOn = sound[1];
    std::array<int32_t, 2> songs{};
    reader.Numbers<int32_t>("songs", songs, 0, 4);
    s.wantedSong = songs[0];
    s.playingSong = songs[1];
    // An entry outside its range is refused here as damage and does not reach the caller.
    reader.Numbers<int32_t>("snow-x", s.snowX, 0, 239);
    reader.Numbers<int32_t>("snow-y", s.snowY, 0, 431);
    reader.Numbers<int32_t>("frame-map", s.frameMap, INT32_MIN, INT32_MAX);
    ReadRemoveMap(reader, s);
    reader.Phases("title-phases", s.titlePhases);
    reader.Phases("gameover-phases", s.gameOverPhases);
    reader.Phases("nameentry-phases", s.nameEntryPhases);
    // Bounded before the reserve, so a wrong count cannot ask for boundless memory. The shortest
    // event line, "2 down 0" with its line break, takes 9 bytes, so dividing by 8 refuses no count
    // that a file within the limit could hold.
    const auto count = reader.Number<size_t>("events", 0, MaxReplayFileBytes / 8);
    replay.events.reserve(count);
    uint32_t lastTick = 0;
    for (size_t i = 0; i < count; ++i) {
        // The cast keeps the value, as `ticks` was read as at least 1.
        replay.events.push_back(ReadEvent(reader, lastTick, static_cast<uint32_t>(replay.ticks)));
        lastTick = replay.events.back().tick;
    }
    // Must be taken before the check line is read: it is the length of all that comes before that
    // line. With 1000 characters of text and a check line of 6 + 16 + 1 = 23, the first 977 are
    // hashed.
    const size_t checked = text.size() - reader.Remaining();
    const std::string_view check = reader.Value("check");
    // The check does not cover what follows it, so nothing may.
    if (!reader.AtEnd()) reader.Damaged("is followed by more");
    // Hashes the text as it stands in the file, not the parsed values, so even a change that
    // parses to the same numbers, such as a leading zero, is noticed.
    if (check != Hex64(CheckOf(text.substr(0, checked)))) {
        throw ReplayError(ReplayError::Kind::Changed,
                          "has been changed since it was saved: its check does not match");
    }
    return replay;
}

}  // namespace tinsel
