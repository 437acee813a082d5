# Cross-building for 64-bit Windows with mingw-w64's POSIX-thread compilers:
# the win32-thread ones lack std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TINSEL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TINSEL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TINSEL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TINSEL_MINGW}-windres)
# A prefix of our own comes on the command line (-DCMAKE_FIND_ROOT_PATH).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TINSEL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
