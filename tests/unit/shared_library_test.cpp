/*
 * Loads the system maths library through SharedLibrary and checks how success and failure show. A
 * helper turns the exception of a failed load or lookup into its text, so one table can drive both
 * outcomes, and a second test calls a function it has taken and looks at an optional one that is
 * absent.
 */
#include "platform/base/shared_library.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tinsel {
namespace {

// What opening `file` and taking `function` from it says; empty if it worked.
std::string ErrorOf(const char* file, const char* function) {
    try {
        const SharedLibrary library(file, "The maths");
        double (*found)(double) = nullptr;
        library.Take(function, found);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(SharedLibraryTest, TheMissingLibraryOrFunctionIsNamedInTheError) {
    const struct {
        const char* file;
        const char* function;
        const char* missing;  // what the error names, after its own words
    } cases[] = {
        {"libm.so.6", "cos", nullptr},
        {"libtinsel-nowhere.so.0", "cos", "libtinsel-nowhere.so.0"},
        {"libm.so.6", "tinsel_nowhere", "tinsel_nowhere"},
    };
    for (const auto& each : cases) {
        const std::string said = ErrorOf(each.file, each.function);
        if (each.missing == nullptr) {
            EXPECT_EQ(said, "");
            continue;
        }
        // rfind from position 0 can match at the very start only, which makes this a prefix test.
        EXPECT_EQ(said.rfind("The maths cannot be loaded (", 0), 0u) << said;
        EXPECT_NE(said.find(each.missing), std::string::npos) << said;
    }
}

TEST(SharedLibraryTest, AFunctionTakenWorksAndAnAbsentOptionalOneIsNull) {
    const SharedLibrary library("libm.so.6", "The maths");
    double (*cosine)(double) = nullptr;
    library.Take("cos", cosine);
    EXPECT_EQ(cosine(0.0), 1.0);
    // Starts out non-null, so the null expected below has to be written by TakeIfThere.
    double (*absent)(double) = cosine;
    library.TakeIfThere("tinsel_nowhere", absent);
    EXPECT_EQ(absent, nullptr);
}

}  // namespace
}  // namespace tinsel
