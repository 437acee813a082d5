// The build's lists of the data files (platform/files/data_files.cmake makes them
// from the header's enums), which it writes, installs and copies by, against
// the names the game opens them by.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/files/data_files.h"

namespace tinsel {
namespace {

// The names of `count` files, space-separated, as the build hands its lists over.
template <typename Kind, typename Name>
std::string Listed(int32_t count, Name name) {
    std::string names;
    for (int32_t k = 0; k < count; ++k) names += (k == 0 ? "" : " ") + std::string(name(Kind{k}));
    return names;
}

TEST(DataFilesTest, TheBuildListsTheFilesTheGameOpens) {
    EXPECT_EQ(Listed<Sample>(SampleCount, SampleFile), TINSEL_SAMPLE_NAMES);
    EXPECT_EQ(Listed<Song>(SongCount, SongFile), TINSEL_SONG_NAMES);
    EXPECT_EQ(Listed<Song>(SongCount, [](Song song) { return SongRenderPath(SongFile(song)); }),
              TINSEL_RENDER_NAMES);
    EXPECT_EQ(ScoreFile, TINSEL_SCORE_NAME);
}

// Each effect and song in the file the rules give it.
TEST(DataFilesTest, EachSoundIsInItsOwnNumberedFile) {
    const std::pair<Sample, const char*> samples[] = {
        {Sample::Matching, "000.t98"}, {Sample::Move, "001.t98"},    {Sample::Found, "002.t98"},
        {Sample::Turn, "003.t98"},     {Sample::LevelUp, "004.t98"}, {Sample::Taken, "005.t98"},
    };
    for (const auto& [sample, file] : samples) EXPECT_EQ(SampleFile(sample), file);
    const std::pair<Song, const char*> songs[] = {
        {Song::Intro, "006.t98"},     {Song::Title, "007.t98"}, {Song::GameOver, "008.t98"},
        {Song::NameEntry, "009.t98"}, {Song::Game, "010.t98"},
    };
    for (const auto& [song, file] : songs) EXPECT_EQ(SongFile(song), file);
    EXPECT_EQ(ScoreFile, "011.t98");
}

}  // namespace
}  // namespace tinsel
