// Writing a whole text to an open file, whatever the system's write() hands back.
#pragma once

#include <string_view>

#include "platform/files/replace_file.h"

namespace tinsel {

// Writes all of `contents` to `fd` through `writeCall`, going on after short
// writes and interruptions. False on failure, errno saying why (EIO for a
// write that wrote nothing).
bool WriteAll(int fd, std::string_view contents, const WriteCall& writeCall);

}  // namespace tinsel
