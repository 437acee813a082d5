#include "recording.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace loudness {
namespace {

// Which of the samples started together names the event: the game over's
// thud, the level's fanfare, the removal's chime, the landing's tock, the
// turn, the click.
int Rank(int sample) {
    constexpr std::array<int, 6> ranks = {2, 0, 3, 1, 4, 5};
    return sample >= 0 && sample < 6 ? ranks[static_cast<size_t>(sample)] : -1;
}

}  // namespace

std::vector<float> ReadRecording(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> frames(bytes.size() / (2 * sizeof(float)) * 2);
    std::copy_n(bytes.data(), frames.size() * sizeof(float),
                reinterpret_cast<char*>(frames.data()));
    return frames;
}

std::vector<Start> ReadPlayLog(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Start> starts;
    std::string line;
    while (std::getline(in, line)) {
        int sample = 0, channel = 0;
        long long frame = 0;
        if (std::sscanf(line.c_str(), "sample %d channel %d frame %lld", &sample, &channel,
                        &frame) == 3 &&
            channel >= 0)
            starts.push_back({sample, frame});
    }
    return starts;
}

std::vector<Event> IsolatedEvents(const Audio& audio, const std::vector<Start>& starts,
                                  double quiet) {
    struct Group {
        int sample;
        int64_t first, last;
    };
    const auto near = static_cast<int64_t>(EventSeconds * audio.rate);
    std::vector<Group> groups;
    for (const Start& start : starts) {
        if (!groups.empty() && start.frame - groups.back().first <= near) {
            Group& group = groups.back();
            if (Rank(start.sample) > Rank(group.sample)) group.sample = start.sample;
            group.last = start.frame;
        } else {
            groups.push_back({start.sample, start.frame, start.frame});
        }
    }
    const auto gap = static_cast<int64_t>(quiet * audio.rate);
    const auto total = static_cast<int64_t>(audio.frames.size() / 2);
    std::vector<Event> events;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        // The short sounds (click, turn, landing) are over in 0.2 s; the long
        // ones ring on for as long as the quiet asked for.
        const int64_t need = Rank(groups[i - (i > 0)].sample) >= Rank(2) ? gap : audio.rate / 5;
        const bool before = i == 0 || group.first - groups[i - 1].last >= need;
        const int64_t next = i + 1 == groups.size() ? total : groups[i + 1].first;
        const int64_t end = std::min({group.first + gap, next, total});
        if (!before || 10 * (end - group.first) < 4 * audio.rate) continue;
        // From a little before the start: the wave is heard within a buffer of its frame.
        const int64_t from = std::max<int64_t>(group.first - audio.rate / 100, 0);
        const Audio stretch{audio.frames.subspan(static_cast<size_t>(2 * from),
                                                 static_cast<size_t>(2 * (end - from))),
                            audio.rate};
        events.push_back({group.sample, group.first, LoudestMomentary(stretch)});
    }
    return events;
}

}  // namespace loudness
