// tinsel-sim: the real game on the headless platform, as fast as it runs,
// driven by a script of events and traced tick by tick.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/game_replay.h"
#include "options.h"
#include "replay/replay_store.h"
#include "script.h"
#include "simulation.h"

namespace {

using namespace tinsel::sim;
using tinsel::ReadReplayFile;
using tinsel::Replay;
using tinsel::ReplayError;
using tinsel::ReplayVersion;
using tinsel::StoredReplay;
namespace fs = std::filesystem;

// Called by the smart pointer only for a non-null file. Standard output was not opened here and is
// still printed to after the run, so it stays open. The result of fclose is dropped, which is why
// Main flushes the trace itself first.
struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != stdout) std::fclose(file);
    }
};
using TraceFile = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno at the moment of the call, so it belongs directly after the operation that failed;
// another library call may overwrite it.
std::string Cause() { return std::strerror(errno); }

// An empty name means no script and gives no events. Every problem leaves as a ScriptError, which
// Main turns into ExitUsage.
std::vector<Event> LoadScript(const std::string& fileName) {
    if (fileName.empty()) return {};
    std::error_code ignored;
    // On POSIX systems a folder can be opened for reading and fails only when read, so it is
    // refused by name first. A failed query counts as no folder and is left to the open below.
    if (fs::is_directory(fileName, ignored)) {
        throw ScriptError(fileName + " is a folder, not a script");
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw ScriptError("cannot read " + fileName + ": " + Cause());
    try {
        std::vector<Event> events = ReadScript(in);
        if (in.bad()) throw ScriptError("cannot read it to the end");
        return events;
    } catch (const ScriptError& error) {
        throw ScriptError(fileName + ": " + error.what());
    }
}

// A missing working folder would only show as missing samples, if at all.
void CheckDataFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw UsageError("--data " + folder.string() + " is not a folder");
    }
}

// Returns null when no trace is wanted, which Simulate accepts. Opening with "wb" empties an
// existing file, so Main calls this only after the script and the replay have been accepted.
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
    // Makes missing parents too, and a folder that already exists is no error.
    fs::create_directories(options.outDir, error);
    if (error) {
        throw std::runtime_error("cannot make the frames folder " + options.outDir.string() + ": " +
                                 error.message());
    }
}

// The replay to prove, or why it cannot be run: an edited one fails the proof.
std::optional<Replay> LoadReplay(const std::string& fileName, int& exitCode) {
    // exitCode is written only when nothing is returned; Main reads it in that case alone.
    const StoredReplay stored = ReadReplayFile(fileName, ReplayVersion());
    if (stored.ok) return stored.replay;
    std::fprintf(stderr, "tinsel-sim: %s %s\n", fileName.c_str(), stored.problem.c_str());
    exitCode = stored.kind == ReplayError::Kind::Changed ? ExitReplayDiffers : ExitUsage;
    return std::nullopt;
}

// What the proof found, on standard output; the exit status says it too.
int Proved(const std::string& fileName, const Replay& replay, const RunResult& result) {
    // All four must hold. A run that reaches the claimed score and level is still NOT equal when
    // the replay is incomplete or its game ended otherwise than recorded; the lines printed below
    // then tell which.
    const bool equal = result.score == replay.score && result.level == replay.level &&
                       result.endedAsRecorded && replay.complete;
    std::printf("%s: reaches score %d, level %d; it claims score %d, level %d: %s\n",
                fileName.c_str(), result.score, result.level, replay.score, replay.level,
                equal ? "equal" : "NOT equal");
    if (!replay.complete) std::printf("its events ran past the recording's buffer\n");
    if (!result.endedAsRecorded) std::printf("its game does not end where it was recorded to\n");
    return equal ? 0 : ExitReplayDiffers;
}

void WriteRecord(const std::string& fileName, const RunResult& result) {
    if (!result.lastReplay)
        throw std::runtime_error("no game ended, so there is no replay to write");
    std::ofstream out(fileName, std::ios::binary);
    out << *result.lastReplay;
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // the check below. Left to the destructor, that failure would go unseen.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + fileName + ": " + Cause());
}

// Works in stages, each with its own exit code: command line and input files give ExitUsage,
// output files ExitOutputFailed. Inputs are read before outputs are opened, so a bad script leaves
// an old trace file as it was.
int Main(int argc, char** argv) {
    Options options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n%s", error.what(), UsageText);
        return ExitUsage;
    }
    // Looked at only after the whole command line has parsed, so --help beside an unknown option
    // is still an error.
    if (options.help) {
        std::fputs(UsageText, stdout);
        return 0;
    }

    std::vector<Event> events;
    std::optional<Replay> replay;
    try {
        CheckDataFolder(options.dataDir);
        events = LoadScript(options.inputFile);
        if (!options.replayFile.empty()) {
            int exitCode = 0;
            replay = LoadReplay(options.replayFile, exitCode);
            if (!replay) return exitCode;
            // Ticks are numbered from startTick, so a replay of 300 ticks that starts at 501 ends
            // at 501 - 1 + 300 = 800. The frame list is ascending, so its first and last entries
            // stand for all of it.
            const int64_t last = replay->startTick - 1 + replay->ticks;
            if (!options.frameTicks.empty() && (options.frameTicks.front() < replay->startTick ||
                                                options.frameTicks.back() > last)) {
                throw UsageError("--frames are to be within the replay's ticks, " +
                                 std::to_string(replay->startTick) + " to " + std::to_string(last));
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n", error.what());
        return ExitUsage;
    }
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
        result = Simulate(options, events, trace.get(), replay ? &*replay : nullptr);
        // The last part of the trace may still be in the buffer; a failure to write it has to be
        // noticed here, while the exit code can still say so.
        if (trace && std::fflush(trace.get()) != 0)
            throw std::runtime_error("cannot write the trace");
        if (!options.recordFile.empty()) WriteRecord(options.recordFile, result);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tinsel-sim: %s\n", error.what());
        return ExitOutputFailed;
    }
    if (options.stats) {
        // A run that failed at start-up reports zero seconds, hence the guard. 30000 ticks in 0.5
        // seconds give 60000.
        const double perSecond =
            result.seconds > 0 ? static_cast<double>(result.ticksRun) / result.seconds : 0;
        std::fprintf(stderr, "ticks run: %lld, ticks per second: %.0f\n",
                     static_cast<long long>(result.ticksRun), perSecond);
    }
    // A claim is judged only after a run without error; otherwise the run's own exit code stands.
    if (replay && result.exitCode == 0) return Proved(options.replayFile, *replay, result);
    return result.exitCode;
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
