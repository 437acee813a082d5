// The game's recorded output (SDL's disk driver: raw stereo floats at
// 44.1 kHz) and its effect log (TINSEL_AUDIO_LOG), read back to measure what
// a player hears: the whole, a stretch of it, and each effect on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "loudness.h"

namespace loudness {

constexpr int RecordingRate = 44100;

// The raw file's interleaved stereo floats; throws when it cannot be read.
std::vector<float> ReadRecording(const std::string& path);

struct Start {
    int sample;
    int64_t frame;  // output frames mixed before it
};

// The log's "sample N channel C frame F" lines of the waves that loaded.
std::vector<Start> ReadPlayLog(const std::string& path);

// Starts this close together sound as one event (the removal's two samples,
// the game over's up to four).
constexpr double EventSeconds = 0.15;

struct Event {
    int sample;  // the one a player notices most of those started together
    int64_t frame;
    double momentary;  // its loudest 400 ms, in LUFS
};

// The events with nothing else sounding as they start (no long sound, such
// as the removal's chime, started in the `quiet` seconds before, no short
// one in the 0.2 s before), each with its loudest momentary loudness up to
// the next start (at least 400 ms later) or `quiet` seconds on, whichever
// comes first.
std::vector<Event> IsolatedEvents(const Audio& audio, const std::vector<Start>& starts,
                                  double quiet);

}  // namespace loudness
