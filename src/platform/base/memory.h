// Memory the game holds only because nothing gave it back.
#pragma once

#include <cstdint>
#include <span>

namespace tinsel {

// Drops the pages wholly inside `bytes`, read-only data of the program that has
// been read, from the process's memory: touched again, they come back from the
// program's file. Where the system cannot, nothing happens.
void ForgetReadOnlyPages(std::span<const uint8_t> bytes);

// Gives the system back the free memory of the heap, such as what start-up
// used for a while.
void ReturnFreeHeap();

}  // namespace tinsel
