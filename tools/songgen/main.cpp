// songgen DIR: writes the five songs into DIR as the song files, in the
// game's order of song numbers.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/files/data_files.h"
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
        const songgen::Bytes songs[tinsel::SongCount] = {
            songgen::IntroSong(), songgen::TitleSong(), songgen::GameOverSong(),
            songgen::NameEntrySong(), songgen::GameSong()};
        for (int song = 0; song < tinsel::SongCount; ++song)
            Write(dir / tinsel::SongFile(song), songs[song]);
    } catch (const std::exception& error) {
        std::cerr << "songgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
