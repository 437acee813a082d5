// Golden files: what a run of the game must give, committed beside its script.
// TINSEL_GOLDEN_UPDATE=1 rewrites them from the run instead of comparing.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tinsel::golden {

// A committed run: its key script NAME.keys, the simulator options in its
// first line ("# run: --seed 5 --ticks 1800"), and the score file it starts
// with, NAME.scores, if there is one.
struct GoldenRun {
    std::string name;
    std::filesystem::path script;
    std::string options;
};

// A fresh working folder for the run: the samples and songs the build made,
// and the run's scores.
std::filesystem::path WorkingFolder(const GoldenRun& run, const std::string& purpose);

// Every run of the golden folder, by name.
std::vector<GoldenRun> Runs();

// The golden file `name` of the golden folder.
std::filesystem::path GoldenFile(const std::string& name);

bool Updating();

std::string ReadText(const std::filesystem::path& file);

// Compares `actual` with the golden file, or writes it when updating. A
// difference names the first line that differs, with both sides.
::testing::AssertionResult MatchesGolden(const std::filesystem::path& golden,
                                         const std::string& actual);

}  // namespace tinsel::golden
