# The web build: the game compiled to WebAssembly with emscripten, against SDL2
# and SDL2_mixer built for the web by scripts/web. The pictures, samples, songs
# and song renders come from a native build (TINSEL_NATIVE_BUILD), whose tools
# cannot run here.
set(TINSEL_WEB_DEPS "" CACHE PATH "prefix of the libraries built for the web")
set(TINSEL_NATIVE_BUILD "" CACHE PATH "a native build folder with the generated data")
if(NOT IS_DIRECTORY "${TINSEL_WEB_DEPS}" OR NOT IS_DIRECTORY "${TINSEL_NATIVE_BUILD}")
  message(FATAL_ERROR "the web build needs TINSEL_WEB_DEPS and TINSEL_NATIVE_BUILD")
endif()

set(TINSEL_LIBRARY_FILE ${TINSEL_NATIVE_BUILD}/generated/tinsel.il)
set(TINSEL_DATA_DIR ${TINSEL_NATIVE_BUILD}/data)
set(TINSEL_WINDOW_ICON_FILE ${TINSEL_NATIVE_BUILD}/dist/icons/tinsel-128.argb)

# The libraries built for the web, under the names the native build finds.
function(web_library name)
  set(paths ${ARGN})
  list(TRANSFORM paths PREPEND ${TINSEL_WEB_DEPS}/lib/lib)
  list(TRANSFORM paths APPEND .a)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${paths}"
    INTERFACE_INCLUDE_DIRECTORIES "${TINSEL_WEB_DEPS}/include;${TINSEL_WEB_DEPS}/include/SDL2")
endfunction()
web_library(PkgConfig::SDL2 SDL2)
web_library(PkgConfig::SDL2_MIXER SDL2_mixer SDL2)
web_library(PkgConfig::VORBISFILE vorbisfile vorbis ogg)

# Songs play from their renders: FluidSynth is not built for the web.
set(TINSEL_LIVE_MIDI OFF CACHE BOOL "" FORCE)

# What the native build made; nothing to make here.
foreach(made tinsel_library tinsel_sfx tinsel_songs tinsel_song_renders tinsel_icons)
  add_custom_target(${made})
endforeach()

# Ours before emscripten's own SDL headers. Errors are exceptions in the game, as on
# the desktop: emscripten leaves catching them off unless asked.
include_directories(BEFORE SYSTEM ${TINSEL_WEB_DEPS}/include)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
add_subdirectory(src)

# The samples, songs and renders go into the page's data package at data/, the
# game's working folder being the root; the player's own files are not in it.
list(TRANSFORM TINSEL_MADE_DATA_NAMES PREPEND ${TINSEL_DATA_DIR}/ OUTPUT_VARIABLE TINSEL_WEB_DATA_FILES)
set(TINSEL_WEB_DATA ${CMAKE_BINARY_DIR}/package/data)
file(REMOVE_RECURSE ${TINSEL_WEB_DATA})
file(COPY ${TINSEL_WEB_DATA_FILES} DESTINATION ${TINSEL_WEB_DATA})

set(TINSEL_WEB_DIR ${CMAKE_SOURCE_DIR}/ports/web)
set_target_properties(tinsel PROPERTIES SUFFIX ".html")
# The game's own loop runs as it does on the desktop; ASYNCIFY lets its sleeps
# yield to the browser. SDL's own JavaScript calls the library functions in the
# file (its emscripten port would pull them in); a file, as their "$" would not
# survive the build tool.
target_link_options(tinsel PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS -sMINIFY_HTML=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TINSEL_WEB_DIR}/sdl_library_functions.json
  --shell-file ${TINSEL_WEB_DIR}/shell.html --pre-js ${TINSEL_WEB_DIR}/page.js
  --preload-file ${TINSEL_WEB_DATA}@/data)
set_property(TARGET tinsel APPEND PROPERTY LINK_DEPENDS ${TINSEL_WEB_DIR}/shell.html
  ${TINSEL_WEB_DIR}/page.js ${TINSEL_WEB_DIR}/sdl_library_functions.json ${TINSEL_WEB_DATA_FILES})
