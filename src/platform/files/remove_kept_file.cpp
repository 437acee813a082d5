/*
 * Deletes the file first and has the browser's copy forgotten only after that, since a failed
 * removal throws in between.
 */
#include "platform/files/remove_kept_file.h"

#include <string>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tinsel {

namespace {

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, ForgetInBrowserStorage, (const char* path), {
    TinselStorage.forget(UTF8ToString(path));
});
// clang-format on

void Forget(const std::filesystem::path& file) {
    // The same absolute, normalised form under which ReplaceFile keeps a file.
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    ForgetInBrowserStorage(path.c_str());
}
#else
void Forget(const std::filesystem::path&) {}
#endif

}  // namespace

void RemoveKeptFile(const std::filesystem::path& file) {
    std::error_code error;
    // With nothing there, remove() returns false but sets no error, which counts as done.
    if (!std::filesystem::remove(file, error) && error)
        throw std::system_error(error, "cannot remove " + file.string());
    Forget(file);
}

}  // namespace tinsel
