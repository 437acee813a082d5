// The build's lists of the data files (platform/files/data_files.cmake), which it
// writes, installs and copies by, against the names the game opens them by.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/data_files.h"

namespace tinsel {
namespace {

// The names of `count` files, space-separated, as the build hands its lists over.
template <typename Name>
std::string Listed(int32_t count, Name name) {
    std::string names;
    for (int32_t k = 0; k < count; ++k) names += (k == 0 ? "" : " ") + std::string(name(k));
    return names;
}

TEST(DataFilesTest, TheBuildListsTheFilesTheGameOpens) {
    EXPECT_EQ(Listed(SampleCount, SampleFile), TINSEL_SAMPLE_NAMES);
    EXPECT_EQ(Listed(SongCount, SongFile), TINSEL_SONG_NAMES);
    EXPECT_EQ(Listed(SongCount, [](int32_t song) { return SongRenderPath(SongFile(song)); }),
              TINSEL_RENDER_NAMES);
    EXPECT_EQ(ScoreFile, TINSEL_SCORE_NAME);
}

}  // namespace
}  // namespace tinsel
