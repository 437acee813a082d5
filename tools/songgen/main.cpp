// songgen DIR: writes the five songs into DIR as the song files, in the
// game's order of song numbers.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "platform/files/data_files.h"
#include "songs.h"

namespace {

// Replaces any file already at `path`; binary mode keeps a 0x0A byte in the song from being turned
// into a line ending on systems that translate them.
void Write(const std::filesystem::path& path, const songgen::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers it too.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The song the game plays as `song`.
songgen::Bytes MakeSong(tinsel::Song song) {
    switch (song) {
        case tinsel::Song::Intro: return songgen::IntroSong();
        case tinsel::Song::Title: return songgen::TitleSong();
        case tinsel::Song::GameOver: return songgen::GameOverSong();
        case tinsel::Song::NameEntry: return songgen::NameEntrySong();
        case tinsel::Song::Game: return songgen::GameSong();
    }
    // Reached when a number has no case above, as when SongCount grows without one.
    throw std::out_of_range("no such song");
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
        for (int32_t n = 0; n < tinsel::SongCount; ++n) {
            const tinsel::Song song{n};
            // The song is composed before Write opens its file, so an exception in MakeSong leaves
            // that file untouched, while songs written earlier in the loop stay.
            Write(dir / tinsel::SongFile(song), MakeSong(song));
        }
    } catch (const std::exception& error) {
        std::cerr << "songgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
