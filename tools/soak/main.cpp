// tinsel-soak: the real game on the headless platform for many ticks of random
// keys, checking its invariants after every tick and its memory at the end.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "soak.h"

namespace {

using namespace tinsel::soak;

constexpr const char* UsageText =
    "usage: tinsel-soak [--ticks N] [--seed S] [--samples DIR] [--max-growth KIB]\n"
    "  --ticks N         ticks to run (default 1000000)\n"
    "  --seed S          seeds the game and the random player (default 1)\n"
    "  --samples DIR     where the sample files 000.t98..005.t98 are (default: the build's)\n"
    "  --max-growth KIB  resident memory the run may gain after its first tenth (default 1024)\n";

// There is no upper bound but the type's own: 4294967296 for a uint32_t sets error. Empty text
// sets it as well, so it needs no test of its own. A negative tick count does parse and is then
// refused by low.
template <typename Number>
Number ParsedNumber(std::string_view option, std::string_view text, Number low) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low)
        throw std::invalid_argument("bad value for " + std::string(option) + ": " +
                                    std::string(text));
    return value;
}

// Every option here takes a value, so the arguments are read in pairs and a repeated option keeps
// its last value.
SoakOptions ParseOptions(int argc, char** argv) {
    SoakOptions options;
    // The folder set by the build comes first, so that --samples can replace it.
    options.samplesDir = TINSEL_DATA_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Comes before the name is looked at, so an unknown option at the very end is reported as
        // lacking its value.
        if (i + 1 == argc) throw std::invalid_argument("missing value for " + std::string(option));
        const std::string_view value = argv[++i];
        if (option == "--ticks") {
            options.ticks = ParsedNumber<int64_t>(option, value, 1);
        } else if (option == "--seed") {
            options.seed = ParsedNumber<uint32_t>(option, value, 0);
        } else if (option == "--samples") {
            options.samplesDir = value;
        } else if (option == "--max-growth") {
            options.maxGrowthKiB = ParsedNumber<int64_t>(option, value, 0);
        } else {
            throw std::invalid_argument("unknown option " + std::string(option));
        }
    }
    return options;
}

void PrintResult(const SoakResult& result) {
    // A run too short for the clock to measure gives 0 here instead of a division by zero.
    const double perSecond =
        result.seconds > 0 ? static_cast<double>(result.ticksRun) / result.seconds : 0;
    // int64_t is long on some platforms and long long on others; the casts make the arguments fit
    // %lld on both.
    std::printf(
        "ticks run: %lld\ngames played: %lld\n"
        "highest level: %d (%d in a game started at level 1)\nticks per second: %.0f\n"
        "cost per tick: %.1f us in the first tenth, %.1f us in the last\n"
        "resident memory after warm-up: %lld KiB, at the end: %lld KiB\n",
        static_cast<long long>(result.ticksRun), static_cast<long long>(result.gamesPlayed),
        result.highestLevel, result.highestLevelFromFirst, perSecond,
        result.firstTenthMicrosecondsPerTick, result.lastTenthMicrosecondsPerTick,
        static_cast<long long>(result.residentAfterWarmUpKiB),
        static_cast<long long>(result.residentAtEndKiB));
}

// Returns 0 for a run without a failure, 1 for a broken game or an exception during the run, and 2
// for a bad command line.
int Main(int argc, char** argv) {
    // Recognised only as the sole argument. ParseOptions does not know --help, so beside other
    // arguments it ends as an error.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(UsageText, stdout);
        return 0;
    }
    SoakOptions options;
    // Parsing has a try block of its own so that an invalid_argument thrown during the run is not
    // answered with the usage text and status 2; it goes to the handler below and gives 1.
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "tinsel-soak: %s\n%s", error.what(), UsageText);
        return 2;
    }
    try {
        const SoakResult result = Soak(options);
        // Printed before the failure is looked at, so a failed run shows its figures too. They go
        // to standard output and the failure to stderr, which keeps the two apart when output is
        // redirected.
        PrintResult(result);
        if (result.failure) {
            std::fprintf(stderr, "tinsel-soak: FAILED: %s\n", result.failure->c_str());
            return 1;
        }
    } catch (const std::exception& error) {
        // Soak threw instead of returning, so there is no result to print, unlike after a failure
        // it reports.
        std::fprintf(stderr, "tinsel-soak: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
