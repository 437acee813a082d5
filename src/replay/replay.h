// A replay: what a game carried over from the run at its start, and each
// input event that reached it by its tick, in the simulator's script form.
// Its text form is a file of ours, checked line by line when read back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tinsel {

constexpr int ReplayCells = 180;  // the playfield's 10 x 18 cells, column by column
constexpr int ReplayFlakes = 200;
constexpr int ReplayTitlePhases = 27;
constexpr int ReplayMessagePhases = 5;
constexpr size_t ReplayNameLength = 16;

// What the game holds when it starts that a new game does not set again:
// the generator's place in its sequence, the counters the rules carry over
// (the drop's, the removal's), the snow, and the values the screens and the
// trace show. Fixed arrays, so that taking it allocates nothing.
struct ReplayStart {
    uint32_t seed = 0;
    uint64_t draws = 0;  // taken since the seed
    int32_t dropTicks = 0, shrinkStep = 0, curtainOffset = 0;
    int32_t titleTicks = 0, gameOverTicks = 0, introScroll = 0, bandScroll = 0;
    int32_t hiScoreRank = 0;
    std::array<char, ReplayNameLength> name{};
    uint8_t nameLength = 0;
    uint8_t soundOn = 1, musicOn = 1;
    int32_t wantedSong = 0, playingSong = 0;
    std::array<int32_t, ReplayFlakes> snowX{}, snowY{};
    std::array<int32_t, ReplayCells> frameMap{};
    std::array<uint8_t, ReplayCells> removeMap{};
    std::array<double, ReplayTitlePhases> titlePhases{};
    std::array<double, ReplayMessagePhases> gameOverPhases{}, nameEntryPhases{};
    bool operator==(const ReplayStart&) const = default;
};

enum class ReplayEventKind : uint8_t { Down, Press };

// An event handled before tick `tick` of the game, its first tick being 1.
struct ReplayEvent {
    uint32_t tick = 0;
    uint16_t code = 0;
    ReplayEventKind kind = ReplayEventKind::Down;
    bool operator==(const ReplayEvent&) const = default;
};

// How a game's recording ended.
enum class ReplayEnd : uint8_t {
    Curtain,  // the curtain fell: the score is the game's final one
    Left,     // Escape left it for the title
};

struct Replay {
    std::string version;   // the game's version that recorded it
    bool complete = true;  // false: the events ran past the buffer, the rest are missing
    ReplayEnd end = ReplayEnd::Curtain;
    int64_t startTick = 1;         // the run's tick the game started at
    int32_t ticks = 0;             // the game's ticks, the last one ending it
    int32_t score = 0, level = 0;  // what it reached, as it claims
    ReplayStart start;
    std::vector<ReplayEvent> events;  // by tick, in the order they were heard
    bool operator==(const Replay&) const = default;
};

// A replay file is at most this large: a full buffer of events is about 2 MiB.
constexpr size_t MaxReplayFileBytes = 4 << 20;

// The first line of every replay file: what tells a file of ours.
constexpr std::string_view ReplayMagic = "tinsel replay";

// What a replay file says of itself that keeps it from being trusted.
class ReplayError : public std::runtime_error {
public:
    enum class Kind {
        NotOurs,       // no replay at all
        Damaged,       // ours, but a line is wrong or missing
        Changed,       // every line reads, but the check says it was edited
        OtherVersion,  // another version of the game recorded it
    };
    ReplayError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The file's text, ending with a check of everything above it.
std::string ReplayText(const Replay& replay);

// Reads a replay written by ReplayText. `version` is this game's: a replay of
// another throws ReplayError OtherVersion, since its rules may differ.
Replay ParseReplay(std::string_view text, std::string_view version);

// Whether `text` starts as a replay of ours does, whatever follows.
bool LooksLikeReplay(std::string_view text);

}  // namespace tinsel
