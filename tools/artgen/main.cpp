// artgen: draws every picture of the game and writes the image library.
//
//   artgen OUT.il [--author TEXT] [--sheet SHEET.png] [--icons DIR]

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "build_library.h"
#include "contact_sheet.h"
#include "icons.h"
#include "modules.h"

namespace {

// An empty sheet or icons path means that output was not asked for; the author keeps its default
// unless --author replaces it.
struct Options {
    std::string library, sheet, icons;
    artgen::Credits credits;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option in last place has no value, so it matches no branch but the final one and the
        // parse fails. The value itself is not inspected: "--sheet --icons" takes "--icons" as the
        // path.
        const bool hasValue = i + 1 < argc;
        if (arg == "--author" && hasValue)
            options.credits.author = argv[++i];
        else if (arg == "--sheet" && hasValue)
            options.sheet = argv[++i];
        else if (arg == "--icons" && hasValue)
            options.icons = argv[++i];
        else if (options.library.empty() && arg.rfind("--", 0) != 0)
            options.library = arg;
        else
            return false;
    }
    return !options.library.empty();
}

std::vector<artgen::Picture> DrawAll(const artgen::Credits& credits) {
    std::vector<artgen::Picture> all;
    // The braced list's elements are const, so each part is taken by value, which lets its
    // pictures be moved out. All six modules have drawn before the first pass of the loop.
    for (auto part : {artgen::DrawCaption(credits), artgen::DrawIntro(), artgen::DrawPlayScreen(),
                      artgen::DrawBanners(), artgen::DrawFont(), artgen::DrawOrnaments()})
        for (auto& picture : part) all.push_back(std::move(picture));
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: artgen OUT.il [--author TEXT] [--sheet SHEET.png] [--icons DIR]\n");
        return 2;
    }
    // The library is written first, so a sheet or icon step that throws ends with status 1 but
    // leaves the library on disk. Status 2 is kept for bad arguments.
    try {
        const auto start = std::chrono::steady_clock::now();
        const artgen::Library library = artgen::BuildLibrary(DrawAll(options.credits));
        artgen::WriteFile(options.library, artgen::EncodeLibrary(library.palette, library.images));
        if (!options.sheet.empty()) artgen::WriteContactSheet(library, options.sheet);
        if (!options.icons.empty()) artgen::WriteIcons(options.icons);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("artgen: %zu images written to %s in %.2f s\n", library.images.size(),
                    options.library.c_str(), took.count());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
