// songrender [--soundfont SF] SONG...: renders each MIDI song file into the
// OGG file the music player looks for beside it, with the game's synth set-up
// and the build's soundfont (or SF, to hear another), levelled to the music's
// loudness. The songs render side by side.
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/fluid/synth.h"
#include "platform/files/data_files.h"
#include "platform/sound/song_render.h"
#include "platform/sound/wave_check.h"
#include "render.h"

namespace {

void RenderFile(const std::string& song, const std::string& soundfont) {
    const auto bytes = tinsel::ReadFileBytes(song, tinsel::MaxSongBytes);
    if (!bytes) throw std::runtime_error("cannot read " + song);
    const songrender::Rendered render = songrender::RenderSong(*bytes, soundfont);
    songrender::WriteRender(tinsel::SongRenderPath(song), render, tinsel::SongHash(*bytes));
}

}  // namespace

int main(int argc, char** argv) {
    std::string soundfont = songrender::RenderSoundfont();
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--soundfont") soundfont = argv[2], first = 3;
    if (argc <= first) {
        std::fprintf(stderr, "usage: songrender [--soundfont SF] SONG...\n");
        return 2;
    }
    tinsel::QuietFluidLog();
    std::vector<std::string> failures(static_cast<size_t>(argc - first));
    std::vector<std::thread> workers;
    for (int i = first; i < argc; ++i) {
        workers.emplace_back([&failures, &soundfont, i, first, song = std::string(argv[i])] {
            try {
                RenderFile(song, soundfont);
            } catch (const std::exception& error) {
                failures[static_cast<size_t>(i - first)] = song + ": " + error.what();
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    int status = 0;
    for (const std::string& failure : failures) {
        if (failure.empty()) continue;
        std::fprintf(stderr, "songrender: %s\n", failure.c_str());
        status = 1;
    }
    return status;
}
