// A folder of the test's own, emptied before and removed after each test,
// with the score file's place in it, and the reading and writing of files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace tinsel {

class FileFolderTest : public ::testing::Test {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tinsel-files-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "011.t98";
    }
    // A test may have made the folder read-only.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder);
    }

    static void Put(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static Names NamesIn(const std::filesystem::path& path) {
        Names names;
        for (const auto& item : std::filesystem::directory_iterator(path))
            names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    Names FolderNames() const { return NamesIn(folder); }

    std::filesystem::path folder, file;
};

}  // namespace tinsel
