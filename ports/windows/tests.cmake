# The unit and rules tests built for Windows, run under wine by tests/windows/run: the
# Windows forms of the platform's pieces are proved there, and the game's rules
# with them. Left out: the tests of what only POSIX systems have (FIFOs, modes,
# links, resource limits, setenv, libraries opened by name, the simulator as a
# child process), and the check of the build's own lists of data files, which
# Linux runs.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
file(GLOB TINSEL_WINDOWS_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp
                                                ${CMAKE_SOURCE_DIR}/tests/rules/*_test.cpp)
list(FILTER TINSEL_WINDOWS_TESTS EXCLUDE REGEX "/(audio_midi|audio_wave|data_files|replace_file|replay_sim|replay_store|scores_game|settings|shared_library|sim)_test.cpp$")
add_executable(tinsel-tests ${TINSEL_WINDOWS_TESTS})
target_include_directories(tinsel-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit
                                                ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(tinsel-tests PRIVATE tinsel_sdl tinsel_images tinsel_test_access gmock gtest_main)
# The tests keep whole pages (300 KB each) on the stack, as on Linux's 8 MiB;
# Windows gives a program 1 MiB unless it asks.
target_link_options(tinsel-tests PRIVATE -Wl,--stack,8388608)
target_compile_definitions(tinsel-tests PRIVATE TINSEL_DATA_DIR="${TINSEL_DATA_DIR}")
