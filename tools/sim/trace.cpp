/*
 * Builds the state of one tick as a line of JSON in a buffer and hands it to the file in a single
 * fwrite. The helpers append to the same string, each starting with a comma and its key, so they
 * work only after the tick, which Write puts in by hand as the first member. The order of the
 * calls in Write is the order of the keys in the line.
 */
#include "trace.h"

#include <stdexcept>
#include <string_view>

#include "json_text.h"

namespace tinsel::sim {

namespace {

// The key goes in unescaped, so it must hold no quote, backslash or control character.
void Key(std::string& out, std::string_view key) {
    out += ",\"";
    out += key;
    out += "\":";
}

void Number(std::string& out, std::string_view key, int64_t value) {
    Key(out, key);
    AppendInteger(out, value);
}

// An empty span gives [], so the key is there on every line.
void Numbers(std::string& out, std::string_view key, std::span<const int> values) {
    Key(out, key);
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        AppendInteger(out, values[i]);
    }
    out += ']';
}

// One inner array per block, in the order column, row, type, frame: a block at column 4, row 0
// with type 2 and frame 1 becomes [4,0,2,1].
void PieceArray(std::string& out, std::string_view key, const Piece& piece) {
    Key(out, key);
    out += '[';
    for (size_t i = 0; i < 4; ++i) {
        if (i > 0) out += ',';
        out += '[';
        AppendInteger(out, piece.Column[i]);
        out += ',';
        AppendInteger(out, piece.Row[i]);
        out += ',';
        AppendInteger(out, piece.Type[i]);
        out += ',';
        AppendInteger(out, piece.Frame[i]);
        out += ']';
    }
    out += ']';
}

// A cell as one character; '?' marks a value no cell should hold.
char Digit(int32_t value) {
    return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '?';
}

// Grids go column by column, rows top to bottom.
template <typename T>
void GridString(std::string& out, std::string_view key, const Grid<T>& grid) {
    Key(out, key);
    out += '"';
    // No separators: a reader finds a cell by its position alone, which is why Digit must give
    // exactly one character even for a bad value.
    for (const auto& column : grid) {
        for (const T cell : column) out += Digit(cell);
    }
    out += '"';
}

// A flat array, not a string like the other grids, so a frame number may have more than one digit.
// The cell at (column, row) is element column * Rows + row.
void FrameArray(std::string& out, const Game& game) {
    Key(out, "frame_map");
    out += '[';
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            if (column > 0 || row > 0) out += ',';
            // An empty cell counts as 0 whatever FrameMap still holds there, so leftover frames do
            // not show up as differences between traces.
            AppendInteger(
                out, game.Field.TypeMap[column][row] == 0 ? 0 : game.Field.FrameMap[column][row]);
        }
    }
    out += ']';
}

}  // namespace

// The file must not be null; the simulation's Recorder makes a writer only when it has a trace to
// write.
TraceWriter::TraceWriter(std::FILE* file) : file_(file) {}

void TraceWriter::Write(const Game& game, const TraceLine& line) {
    std::string& out = buffer_;
    out.clear();
    out += "{\"tick\":";
    AppendInteger(out, line.tick);
    Number(out, "state", game.GameState);
    Number(out, "score", game.Field.Score);
    Number(out, "level", game.Field.Level);
    Number(out, "landed", game.Field.Landed);
    Number(out, "drop_interval", game.Field.DropInterval);
    Number(out, "type_base", game.Field.TypeBase);
    Number(out, "type_count", game.Field.TypeCount);
    Number(out, "drop_ticks", game.DropTicks);
    Number(out, "shrink_step", game.Field.ShrinkStep);
    Number(out, "curtain_offset", game.Render.CurtainOffset);
    PieceArray(out, "blocks", game.Field.Blocks);
    PieceArray(out, "next", game.Field.NextBlocks);
    GridString(out, "map", game.Field.TypeMap);
    FrameArray(out, game);
    GridString(out, "remove_map", game.Field.RemoveMap);
    Numbers(out, "samples", line.samples);
    Numbers(out, "songs", line.songs);
    // Goes through Number, so the trace shows a number here, while "ended" is written as true or
    // false.
    Number(out, "sound_on", game.Audio.SoundOn);
    Number(out, "music_on", game.Audio.MusicOn);
    Number(out, "wanted_song", game.Audio.WantedSong);
    Number(out, "playing_song", game.Audio.PlayingSong);
    Number(out, "hiscore_rank", game.Scores.HiScoreRank);
    Key(out, "name");
    AppendWindows1252String(out, game.Scores.NameBuffer);
    Number(out, "title_ticks", game.Screens.TitleTicks);
    Number(out, "gameover_ticks", game.Screens.GameOverTicks);
    Number(out, "intro_scroll", game.Screens.IntroScroll);
    Number(out, "band_scroll", game.Screens.BandScroll);
    Key(out, "ended");
    out += line.ended ? "true" : "false";
    out += "}\n";
    // With an element size of 1 the result counts bytes, so a short write shows as a smaller
    // number. Success means that stdio took the line, which may still sit in its buffer.
    if (std::fwrite(out.data(), 1, out.size(), file_) != out.size()) {
        throw std::runtime_error("cannot write the trace");
    }
}

}  // namespace tinsel::sim
