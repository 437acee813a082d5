# The Windows build: the game cross-built with mingw-w64 (toolchain.cmake)
# against SDL2, libogg and libvorbis built by scripts/windows,
# into a folder that runs alone: tinsel.exe, its data and the licences.
set(TINSEL_WINDOWS_DEPS "" CACHE PATH "prefix of the libraries built for Windows")
if(NOT IS_DIRECTORY "${TINSEL_WINDOWS_DEPS}")
  message(FATAL_ERROR "the Windows build needs TINSEL_WINDOWS_DEPS")
endif()
include(ports/native_data.cmake)
# What SDL's static library calls in Windows itself.
set(TINSEL_WINDOWS_SYSTEM_LIBRARIES
  user32 gdi32 winmm imm32 ole32 oleaut32 version uuid advapi32 setupapi shell32)
port_library(${TINSEL_WINDOWS_DEPS} PkgConfig::SDL2 SDL2 SYSTEM ${TINSEL_WINDOWS_SYSTEM_LIBRARIES})
port_library(${TINSEL_WINDOWS_DEPS} PkgConfig::VORBISFILE vorbisfile vorbis ogg)

# The C and C++ runtimes and the threads inside the .exe, so that it needs no
# DLL beside it. Windows' own names (ReplaceFile, min, max) stay out of ours.
add_link_options(-static)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
# GCC 12 sees overlapping copies in std::string's own appends that cannot be.
add_compile_options(-Wno-restrict)
include_directories(BEFORE SYSTEM ${TINSEL_WINDOWS_DEPS}/include)
add_subdirectory(src)

# The icon, the version and the manifest, in the .exe's resources.
enable_language(RC)
set(TINSEL_ICO_FILE ${TINSEL_NATIVE_BUILD}/dist/icons/tinsel.ico)
set(TINSEL_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/tinsel.manifest)
configure_file(${CMAKE_SOURCE_DIR}/ports/windows/tinsel.manifest.in ${TINSEL_MANIFEST_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/ports/windows/tinsel.rc.in tinsel.rc @ONLY)
target_sources(tinsel PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tinsel.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tinsel.rc PROPERTIES
  OBJECT_DEPENDS "${TINSEL_ICO_FILE};${TINSEL_MANIFEST_FILE}")
# A window of its own, no console; no symbols in the player's copy.
target_link_options(tinsel PRIVATE -mwindows -s)

install(TARGETS tinsel RUNTIME DESTINATION .)
install(FILES ${TINSEL_NATIVE_DATA_FILES} DESTINATION data)
# The texts a Windows player reads, with Notepad's line ends: what the game
# is and how to play, uninstall and find one's files; its licence; and what
# else it holds, whose licences scripts/windows gathers in full.
foreach(text README.txt THIRD-PARTY-NOTICES.txt)
  configure_file(${CMAKE_SOURCE_DIR}/ports/windows/${text}.in ${text} @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${text} DESTINATION .)
endforeach()
file(READ ${CMAKE_SOURCE_DIR}/LICENSE TINSEL_LICENSE_TEXT)
file(CONFIGURE OUTPUT LICENSE.txt CONTENT "${TINSEL_LICENSE_TEXT}" @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .)
install(DIRECTORY ${TINSEL_WINDOWS_DEPS}/licences/texts/ DESTINATION licences)
# The zip of the same, in a folder of its name.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME tinsel-${PROJECT_VERSION}-windows)
include(CPack)

if(BUILD_TESTING)
  include(ports/windows/tests.cmake)
endif()
