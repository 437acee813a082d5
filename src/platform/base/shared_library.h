// A shared library opened while the program runs, its functions taken by
// name: for the libraries the Linux game loads only once it needs them.
// POSIX only; the library stays open for the program's life, as threads of
// the program may run in it until the end.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace tinsel {

class SharedLibrary {
public:
    // `name` says what the library is in the error: "NAME cannot be loaded (why)".
    SharedLibrary(const char* file, const char* name)
        : name_(name), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
        if (handle_ == nullptr) throw Missing();
    }

    // Throws as the constructor does when the library lacks the function.
    template <typename Function>
    void Take(const char* function, Function& into) const {
        TakeIfThere(function, into);
        if (into == nullptr) throw Missing();
    }

    // Null when neither the library nor those it brings has the function.
    template <typename Function>
    void TakeIfThere(const char* function, Function& into) const {
        // POSIX's way from a symbol's address to a function.
        into = reinterpret_cast<Function>(dlsym(handle_, function));
    }

private:
    std::runtime_error Missing() const {
        const char* why = dlerror();
        return std::runtime_error(std::string(name_) + " cannot be loaded (" +
                                  (why != nullptr ? why : "unknown") + ")");
    }

    const char* name_;
    void* handle_;
};

}  // namespace tinsel
