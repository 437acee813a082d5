// songgen DIR: writes the five songs into DIR as 006.t98 .. 010.t98.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "songs.h"

namespace {

void Write(const std::filesystem::path& path, const songgen::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: songgen DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        Write(dir / "006.t98", songgen::IntroSong());
        Write(dir / "007.t98", songgen::TitleSong());
        Write(dir / "008.t98", songgen::GameOverSong());
        Write(dir / "009.t98", songgen::NameEntrySong());
        Write(dir / "010.t98", songgen::GameSong());
    } catch (const std::exception& error) {
        std::cerr << "songgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
