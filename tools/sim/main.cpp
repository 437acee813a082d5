// tinsel-sim: the real game on the headless platform, as fast as it runs,
// driven by a script of events and traced tick by tick.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "options.h"
#include "script.h"
#include "simulation.h"

namespace {

using namespace tinsel::sim;

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != stdout) std::fclose(file);
    }
};
using TraceFile = std::unique_ptr<std::FILE, FileCloser>;

std::vector<Event> LoadScript(const std::string& fileName) {
    if (fileName.empty()) return {};
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw ScriptError("cannot read " + fileName);
    try {
        return ReadScript(in);
    } catch (const ScriptError& error) {
        throw ScriptError(fileName + ": " + error.what());
    }
}

TraceFile OpenTrace(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    TraceFile file(fileName == "-" ? stdout : std::fopen(fileName.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + fileName);
    // Whole blocks rather than lines: the trace is most of the simulator's output work.
    std::setvbuf(file.get(), nullptr, _IOFBF, 1 << 20);
    return file;
}

int Main(int argc, char** argv) {
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n%s", error.what(), UsageText);
        return ExitUsage;
    }
    if (options.help) {
        std::fputs(UsageText, stdout);
        return 0;
    }

    std::vector<Event> events;
    TraceFile trace;
    try {
        events = LoadScript(options.inputFile);
        trace = OpenTrace(options.traceFile);
        if (!options.frameTicks.empty()) std::filesystem::create_directories(options.outDir);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n", error.what());
        return ExitUsage;
    }

    RunResult result;
    try {
        result = Simulate(options, events, trace.get());
        if (trace && std::fflush(trace.get()) != 0) throw std::runtime_error("cannot write the trace");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n", error.what());
        return ExitOutputFailed;
    }
    if (options.stats) {
        const double perSecond =
            result.seconds > 0 ? static_cast<double>(result.ticksRun) / result.seconds : 0;
        std::fprintf(stderr, "ticks run: %lld, ticks per second: %.0f\n",
                     static_cast<long long>(result.ticksRun), perSecond);
    }
    return result.exitCode;
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
