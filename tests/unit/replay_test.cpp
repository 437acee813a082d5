// Replays as text: read back as written, what keeps one from being trusted,
// and the recording's buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_replay.h"
#include "replay_sample.h"
#include "replay/recorder.h"
#include "replay/replay.h"

namespace tinsel {
namespace {

// Checks replays as text and the recorder that gathers them. ReplayText writes a Replay, and
// ParseReplay must give back an equal one or throw a ReplayError whose kind tells foreign,
// damaged, altered and other-version text apart. The rejection cases start mostly from one good
// sample with a single thing wrong. The recorder is driven by hand through ticks and key events to
// see what it keeps once its buffer is full.
TEST(ReplayTextTest, ReadsBackEveryValueItWrote) {
    const Replay replay = Sample();
    const std::string text = ReplayText(replay);
    EXPECT_EQ(ParseReplay(text, ReplayVersion()), replay);
    // The events are the simulator's script lines.
    EXPECT_NE(text.find("\n40 down 40\n3456 press 115\ncheck "), std::string::npos) << text;
}

TEST(ReplayTextTest, WhatIsNotAWholeReplayOfThisVersionIsNotTrusted) {
    const std::string text = ReplayText(Sample());
    // Swaps the first match in a fresh copy, so edits do not add up. The newline that begins each
    // pattern ties it to the start of a line. A pattern that is not found fails the check, and
    // replace then throws out_of_range.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string edited = text;
        const size_t at = edited.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return edited.replace(at, from.size(), to);
    };
    Replay otherVersion = Sample();
    otherVersion.version = "0.0.1";
    Replay outOfRange = Sample();
    // ReplayText writes this value out itself, so the check line belongs to the text and the range
    // of the value is what must be refused: the kind is Damaged, not Changed.
    outOfRange.start.snowX[3] = 240;
    using Kind = ReplayError::Kind;
    // Changed is for text that still reads well line by line but no longer agrees with its check;
    // Damaged is for text whose form or values are wrong.
    struct Case {
        const char* what;
        std::string text;
        Kind kind;
        const char* said;
    } cases[] = {
        {"the score file", "[Scores]\r\nName0=holly\r\n", Kind::NotOurs, "is not a replay"},
        {"nothing", "", Kind::NotOurs, "is not a replay"},
        {"cut short", text.substr(0, text.size() / 2), Kind::Damaged, "line "},
        {"its check cut off", text.substr(0, text.rfind("check ")), Kind::Damaged, "line "},
        {"a key renamed", replaced("\nticks ", "\ntocks "), Kind::Damaged, "no \"ticks\""},
        {"a number that is none", replaced("\nscore 12500", "\nscore 12x00"), Kind::Damaged,
         "wrong score"},
        {"an event moved", replaced("\n40 down 40\n", "\n41 down 40\n"), Kind::Changed,
         "changed since it was saved"},
        {"the claim raised", replaced("\nscore 12500", "\nscore 12750"), Kind::Changed,
         "changed since it was saved"},
        {"more after the check", text + "1 down 37\n", Kind::Damaged, "followed by more"},
        {"another version", ReplayText(otherVersion), Kind::OtherVersion,
         "is a replay of tinsel 0.0.1, and this is tinsel "},
        {"a flake off the field", ReplayText(outOfRange), Kind::Damaged, "wrong snow-x"},
    };
    for (const Case& c : cases) {
        try {
            ParseReplay(c.text, ReplayVersion());
            ADD_FAILURE() << c.what << " was read";
        } catch (const ReplayError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(ReplayRecorderTest, AFullBufferMarksTheReplayIncompleteAndTheGameGoesOn) {
    ReplayRecorder recorder;
    recorder.TickBegins();
    recorder.Begin();
    // Five events more than the buffer holds. They are dropped, while the ticks go on being
    // counted.
    for (size_t i = 0; i < ReplayEventCapacity + 5; ++i) {
        recorder.Heard(ReplayEventKind::Down, static_cast<uint16_t>(i));
        recorder.TickBegins();
    }
    EXPECT_TRUE(recorder.Recording());
    recorder.End(ReplayEnd::Curtain, 250, 1);
    const Replay replay = recorder.Finished(ReplayVersion());
    EXPECT_FALSE(replay.complete);
    ASSERT_EQ(replay.events.size(), ReplayEventCapacity);
    // Each event counts towards the tick after the one it was heard in.
    EXPECT_EQ(replay.events.front(), (ReplayEvent{2, 0, ReplayEventKind::Down}));
    // The last event kept has index capacity - 1. It was heard in tick capacity, so it is stamped
    // one higher.
    EXPECT_EQ(replay.events.back().tick, ReplayEventCapacity + 1);
    // One tick had begun before Begin and the loop begins capacity + 5 more, which makes capacity
    // + 6.
    EXPECT_EQ(replay.ticks, static_cast<int32_t>(ReplayEventCapacity + 6));
}

}  // namespace
}  // namespace tinsel
