// sfxgen DIR: writes the game's sound effects into DIR as its sample files.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/files/data_files.h"
#include "sounds.h"
#include "wave_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen OUTPUT_DIR\n");
        return 2;
    }
    try {
        for (int32_t k = 0; k < tinsel::SampleCount; ++k) {
            const tinsel::Sample sample{k};
            sfx::WriteWave(argv[1] + ("/" + tinsel::SampleFile(sample)), sfx::MakeSound(sample));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sfxgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
