// tinsel-sim: the real game on the headless platform, as fast as it runs,
// driven by a script of events and traced tick by tick.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "options.h"
#include "script.h"
#include "simulation.h"

namespace {

using namespace tinsel::sim;
namespace fs = std::filesystem;

// The trace may be stdout, which is borrowed and must stay open.
struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != stdout) std::fclose(file);
    }
};
using TraceFile = std::unique_ptr<std::FILE, FileCloser>;

// Describes the current errno, so it is meaningful just after the call that failed.
std::string Cause() { return std::strerror(errno); }

std::vector<Event> LoadScript(const std::string& fileName) {
    // No script is a valid run without events.
    if (fileName.empty()) return {};
    std::error_code ignored;
    // On Linux a folder can be opened like a file and fails only on reading, hence the test up
    // front. A missing path gives false here and is reported by the open below.
    if (fs::is_directory(fileName, ignored)) {
        throw ScriptError(fileName + " is a folder, not a script");
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw ScriptError("cannot read " + fileName + ": " + Cause());
    try {
        std::vector<Event> events = ReadScript(in);
        // A read error could otherwise pass for the end of a shorter script. The catch below puts
        // the file name in front of this message too.
        if (in.bad()) throw ScriptError("cannot read it to the end");
        return events;
    } catch (const ScriptError& error) {
        throw ScriptError(fileName + ": " + error.what());
    }
}

// A missing working folder would only show as missing samples, if at all.
void CheckDataFolder(const fs::path& folder) {
    // With the error_code overload a missing or unreadable path gives false rather than a
    // filesystem exception, so it ends in the same UsageError.
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw UsageError("--data " + folder.string() + " is not a folder");
    }
}

// Returns null when no trace is wanted, and "-" selects stdout. The buffer is set here because
// setvbuf has to come before any other operation on the stream.
TraceFile OpenTrace(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    TraceFile file(fileName == "-" ? stdout : std::fopen(fileName.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + fileName + ": " + Cause());
    // Whole blocks rather than lines: the trace is most of the simulator's output work.
    std::setvbuf(file.get(), nullptr, _IOFBF, 1 << 20);
    return file;
}

void MakeFramesFolder(const Options& options) {
    if (options.frameTicks.empty()) return;
    std::error_code error;
    // A folder that already exists is not an error.
    fs::create_directories(options.outDir, error);
    if (error) {
        throw std::runtime_error("cannot make the frames folder " + options.outDir.string() + ": " +
                                 error.message());
    }
}

// Works in stages, each with its own exit code: options, data folder and script give ExitUsage,
// while trace, frames folder and the run itself give ExitOutputFailed. Input is checked before
// OpenTrace, so a bad script does not empty an existing trace file.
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
    try {
        CheckDataFolder(options.dataDir);
        events = LoadScript(options.inputFile);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n", error.what());
        return ExitUsage;
    }
    // Declared outside the try block so that it stays open through the run and closes when Main
    // returns.
    TraceFile trace;
    try {
        trace = OpenTrace(options.traceFile);
        MakeFramesFolder(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n", error.what());
        return ExitOutputFailed;
    }

    RunResult result;
    try {
        // Simulate borrows the trace and gets null when there is none.
        result = Simulate(options, events, trace.get());
        // FileCloser ignores the result of fclose, so a failed last write has to be caught here.
        if (trace && std::fflush(trace.get()) != 0)
            throw std::runtime_error("cannot write the trace");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n", error.what());
        return ExitOutputFailed;
    }
    // Goes to stderr, keeping it out of a trace sent to stdout. A run measured at zero seconds
    // reports a rate of 0 instead of dividing by it.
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
