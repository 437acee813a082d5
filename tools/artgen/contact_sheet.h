// A contact sheet of the whole library, for looking at the art.
#pragma once

#include <string>

#include "build_library.h"

namespace artgen {

void WriteContactSheet(const Library& library, const std::string& path);

}  // namespace artgen
