// sfxgen DIR: writes the game's sound effects as DIR/000.t98 .. DIR/005.t98.
#include <cstdio>
#include <exception>
#include <string>

#include "sounds.h"
#include "wave_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen OUTPUT_DIR\n");
        return 2;
    }
    try {
        for (int k = 0; k < sfx::SoundCount; ++k) {
            char name[16];
            std::snprintf(name, sizeof name, "/%03d.t98", k);
            sfx::WriteWave(argv[1] + std::string(name), sfx::MakeSound(k));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sfxgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
