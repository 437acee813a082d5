// loudness RAW [--from S] [--to S] [--events LOG]: measures a recording of the
// game's output (SDL's disk driver's raw stereo floats at 44.1 kHz) as a
// player hears it. Prints one line for the stretch asked for:
//   integrated I momentary M range R true-peak T seconds S
// or with --against REFERENCE (raw as the recording: a song's render, decoded)
// the stretch's gain against that music in dB, where in it the stretch
// starts, and how alike the two are there (correlation, 0..1):
//   gain G at SECONDS match M seconds S
// and with --events, the effect log of the same run, a line for each effect
// that sounded alone, and one for the last, alone or not (a game's end):
//   event SAMPLE at SECONDS momentary M
//   last SAMPLE at SECONDS momentary M
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "gain.h"
#include "loudness.h"
#include "recording.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: loudness RAW [--from SECONDS] [--to SECONDS] [--events LOG]\n"
                 "       loudness RAW --against REFERENCE [--from SECONDS] [--to SECONDS]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string raw = argv[1];
    double from = 0, to = -1;
    std::string log, reference;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return Usage();
        const std::string option = argv[i], value = argv[i + 1];
        char* end = nullptr;
        if (option == "--events" || option == "--against") {
            (option == "--events" ? log : reference) = value;
            continue;
        }
        const double seconds = std::strtod(value.c_str(), &end);
        if (end == value.c_str() || *end != '\0' || seconds < 0) return Usage();
        if (option == "--from") {
            from = seconds;
        } else if (option == "--to") {
            to = seconds;
        } else {
            return Usage();
        }
    }
    if (!log.empty() && !reference.empty()) return Usage();
    try {
        const std::vector<float> frames = loudness::ReadRecording(raw);
        const loudness::Audio whole{frames, loudness::RecordingRate};
        const size_t count = frames.size() / 2;
        const auto at = [&](double seconds) {
            return std::min(count, static_cast<size_t>(seconds * loudness::RecordingRate));
        };
        const size_t first = at(from), last = to < 0 ? count : at(to);
        if (last <= first) throw std::runtime_error("nothing recorded in that stretch");
        const loudness::Audio stretch{whole.frames.subspan(2 * first, 2 * (last - first)),
                                      whole.rate};
        if (!reference.empty()) {
            const std::vector<float> music = loudness::ReadRecording(reference);
            const loudness::Gain gain =
                loudness::GainAgainst(stretch, {music, loudness::RecordingRate});
            std::printf("gain %.3f at %.4f match %.4f seconds %.2f\n", gain.db,
                        static_cast<double>(gain.offset) / loudness::RecordingRate, gain.match,
                        static_cast<double>(last - first) / loudness::RecordingRate);
            return 0;
        }
        std::printf("integrated %.2f momentary %.2f range %.2f true-peak %.2f seconds %.2f\n",
                    loudness::IntegratedLoudness(stretch), loudness::LoudestMomentary(stretch),
                    loudness::LoudnessRange(stretch), loudness::TruePeak(stretch),
                    static_cast<double>(last - first) / loudness::RecordingRate);
        if (!log.empty()) {
            const std::vector<loudness::Start> starts = loudness::ReadPlayLog(log);
            const auto print = [](const char* kind, const loudness::Event& event) {
                std::printf("%s %d at %.2f momentary %.2f\n", kind, event.sample,
                            static_cast<double>(event.frame) / loudness::RecordingRate,
                            event.momentary);
            };
            for (const loudness::Event& event : loudness::IsolatedEvents(whole, starts, 0.6))
                print("event", event);
            // The last sounds alone once those before it are left out.
            const auto near =
                static_cast<int64_t>(loudness::EventSeconds * loudness::RecordingRate);
            std::vector<loudness::Start> ending;
            for (const loudness::Start& start : starts)
                if (start.frame >= starts.back().frame - near) ending.push_back(start);
            for (const loudness::Event& event : loudness::IsolatedEvents(whole, ending, 0.6))
                print("last", event);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "loudness: %s\n", error.what());
        return 1;
    }
    return 0;
}
