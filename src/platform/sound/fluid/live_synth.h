// The live synth of the music player: songs without a render are synthesised
// by FluidSynth as they play. Builds without FluidSynth (the ports) link
// live_synth_none.cpp instead, where such songs stay silent.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tinsel {

// The player calls all but Ready under its lock, which the audio thread holds
// while it mixes.
class LiveSynth {
public:
    LiveSynth();
    ~LiveSynth();
    LiveSynth(const LiveSynth&) = delete;
    LiveSynth& operator=(const LiveSynth&) = delete;

    // Sets the synth and its soundfont up on the first call, outside `lock` (it
    // takes a while), and hands it to the audio thread under it. Whether there
    // is a synth to play songs.
    bool Ready(const std::string& soundfont, std::mutex& lock);

    // Writes the synth's next `frames` stereo frames into `out` at `gain`
    // (left as it is once the synth has fallen silent).
    void Mix(float* out, int frames, float gain);
    // Starts `song` (a checked standard MIDI file) afresh; false if it cannot.
    bool Start(const std::vector<uint8_t>& song);
    // Stops the song; its notes ring out.
    void Stop();
    // Stops and forgets the song and its instruments.
    void Close();
    // Whether a song plays and its clock has not yet reached the last event.
    bool Playing();

private:
    struct State;
    std::unique_ptr<State> state_;
    bool tried_ = false;
};

}  // namespace tinsel
