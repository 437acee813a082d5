// The committed runs replayed in the test with the flat pictures: every page
// shown, fade steps included, hashed in windows of ten ticks. A layout change
// moves a hash, whatever the artwork. TINSEL_GOLDEN_PNG=DIR writes the last
// page of each window there, and every page of the first window that differs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "flat_library.h"
#include "frame_png.h"
#include "golden.h"
#include "platform/headless.h"
#include "script.h"

namespace tinsel::golden {
namespace {

namespace fs = std::filesystem;

constexpr int64_t WindowTicks = 10;

// FNV-1a, 64 bits: enough to tell frames apart, short enough to commit.
class FrameHash {
public:
    void Add(const uint8_t* bytes, size_t size) {
        for (size_t k = 0; k < size; ++k) value_ = (value_ ^ bytes[k]) * 0x100000001b3ULL;
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
        return text;
    }

private:
    uint64_t value_ = 0xcbf29ce484222325ULL;
};

struct Shown {
    PagePixels page;
    Palette palette;
};

// Hashes every page shown, through the palette it was shown with.
class HashingVideo final : public Video {
public:
    void WaitForVerticalBlank() override {}
    void Present(const PagePixels& page, const Palette& palette) override {
        hash.Add(page.data(), page.size());
        hash.Add(&palette[0].r, sizeof palette);
        ++presents;
        if (keepEvery) shownThisWindow.push_back({page, palette});
        last = {page, palette};
    }

    FrameHash hash;
    int presents = 0;
    bool keepEvery = false;
    std::vector<Shown> shownThisWindow;
    Shown last{};
};

struct RunOptions {
    uint32_t seed = 1;
    int64_t ticks = 1000;
    bool nosound = false;
};

RunOptions ParseOptions(const std::string& text) {
    RunOptions options;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        if (word == "--seed") in >> options.seed;
        if (word == "--ticks") in >> options.ticks;
        if (word == "--nosound") options.nosound = true;
    }
    return options;
}

void Handle(Game& game, const sim::Event& event) {
    switch (event.kind) {
        case sim::EventKind::Down: game.FormKeyDown(event.code); break;
        case sim::EventKind::Press: game.FormKeyPress(static_cast<uint8_t>(event.code)); break;
        case sim::EventKind::Close: game.FormClose(); break;
    }
}

// Where the pages of a window go, when asked for.
fs::path PngFolder() {
    const char* folder = std::getenv("TINSEL_GOLDEN_PNG");
    return folder != nullptr ? fs::path(folder) : fs::path();
}

void WritePng(const std::string& run, const std::string& what, const Shown& shown) {
    const fs::path folder = PngFolder() / run;
    fs::create_directories(folder);
    sim::WriteFramePng(folder / (what + ".png"), shown.page, shown.palette);
}

// The run as the simulator runs it, one line a window of ticks. With
// `keepWindow` >= 0, that window's pages are kept and written as PNGs.
std::vector<std::string> HashRun(const GoldenRun& run, int64_t keepWindow) {
    const RunOptions options = ParseOptions(run.options);
    std::ifstream script(run.script);
    const std::vector<sim::Event> events = sim::ReadScript(script);
    const fs::path folder = WorkingFolder(run, "frames");

    HashingVideo video;
    HeadlessPlatform platform(video);
    auto game = std::make_unique<Game>(platform, EmbeddedImageLibrary(), options.nosound, folder);
    UseFlatLibrary(*game);
    std::vector<std::string> lines;
    auto closeWindow = [&](const std::string& ticks, int64_t window) {
        lines.push_back(ticks + ": state " + std::to_string(game->GameState) + ", " +
                        std::to_string(video.presents) + " pages " + video.hash.Hex());
        if (!PngFolder().empty()) {
            WritePng(run.name, "window-" + std::to_string(window), video.last);
            for (size_t k = 0; k < video.shownThisWindow.size(); ++k) {
                WritePng(run.name,
                         "window-" + std::to_string(window) + "-page-" + std::to_string(k),
                         video.shownThisWindow[k]);
            }
        }
        video.hash = FrameHash();
        video.presents = 0;
        video.shownThisWindow.clear();
        video.keepEvery = window + 1 == keepWindow;
    };
    video.keepEvery = keepWindow == 0;
    game->TinselScreenInitialize(options.seed);
    closeWindow("start-up", 0);

    size_t next = 0;
    int64_t first = 1;
    for (int64_t tick = 1; tick <= options.ticks; ++tick) {
        for (; next < events.size() && events[next].tick == tick && !game->Ended(); ++next) {
            Handle(*game, events[next]);
        }
        if (!game->Ended() && game->StepEnabled) game->StepTimer();
        const bool ended = game->Ended();
        if (tick % WindowTicks == 0 || tick == options.ticks || ended) {
            closeWindow("ticks " + std::to_string(first) + ".." + std::to_string(tick),
                        (tick + WindowTicks - 1) / WindowTicks);
            first = tick + 1;
        }
        if (ended) break;
    }
    fs::remove_all(folder);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(GoldenFramesTest, EachRunShowsTheSamePagesWithFlatPictures) {
    for (const GoldenRun& run : Runs()) {
        SCOPED_TRACE(run.name);
        const fs::path golden = GoldenFile("runs") / (run.name + ".frames");
        const std::vector<std::string> lines = HashRun(run, -1);
        const ::testing::AssertionResult same = MatchesGolden(golden, Joined(lines));
        EXPECT_TRUE(same);
        if (same || PngFolder().empty()) continue;
        // Again, keeping every page of the first window that differs.
        std::ifstream in(golden);
        int64_t window = 0;
        for (std::string want;
             std::getline(in, want) && window < static_cast<int64_t>(lines.size()); ++window) {
            if (want != lines[static_cast<size_t>(window)]) break;
        }
        HashRun(run, window);
        ADD_FAILURE() << "the pages of window " << window << " are in " << PngFolder() / run.name;
    }
}

}  // namespace
}  // namespace tinsel::golden
