# The web build: the game compiled to WebAssembly with emscripten, against SDL2,
# libogg and libvorbis built for the web by scripts/web. The pictures, samples, songs
# and song renders come from a native build (TINSEL_NATIVE_BUILD), whose tools
# cannot run here.
set(TINSEL_WEB_DEPS "" CACHE PATH "prefix of the libraries built for the web")
if(NOT IS_DIRECTORY "${TINSEL_WEB_DEPS}")
  message(FATAL_ERROR "the web build needs TINSEL_WEB_DEPS")
endif()
include(ports/native_data.cmake)
port_library(${TINSEL_WEB_DEPS} PkgConfig::SDL2 SDL2)
port_library(${TINSEL_WEB_DEPS} PkgConfig::VORBISFILE vorbisfile vorbis ogg)

# Ours before emscripten's own SDL headers. Errors are exceptions in the game, as on
# the desktop: emscripten leaves catching them off unless asked.
include_directories(BEFORE SYSTEM ${TINSEL_WEB_DEPS}/include)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_subdirectory(src)

# The samples, songs and renders go into the page's data package at data/, the
# game's working folder being the root; the player's own files are not in it.
set(TINSEL_WEB_DATA ${CMAKE_BINARY_DIR}/package/data)
file(REMOVE_RECURSE ${TINSEL_WEB_DATA})
file(COPY ${TINSEL_NATIVE_DATA_FILES} DESTINATION ${TINSEL_WEB_DATA})

set(TINSEL_WEB_DIR ${CMAKE_SOURCE_DIR}/ports/web)
set_target_properties(tinsel PROPERTIES SUFFIX ".html")
# The game's own loop runs as it does on the desktop; ASYNCIFY lets its sleeps
# yield to the browser. SDL's own JavaScript calls the library functions in the
# file (its emscripten port would pull them in); a file, as their "$" would not
# survive the build tool.
target_link_options(tinsel PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,callMain -sMINIFY_HTML=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TINSEL_WEB_DIR}/sdl_library_functions.json
  --shell-file ${TINSEL_WEB_DIR}/shell.html --pre-js ${TINSEL_WEB_DIR}/page.js
  --preload-file ${TINSEL_WEB_DATA}@/data)
set_property(TARGET tinsel APPEND PROPERTY LINK_DEPENDS ${TINSEL_WEB_DIR}/shell.html
  ${TINSEL_WEB_DIR}/page.js ${TINSEL_WEB_DIR}/sdl_library_functions.json ${TINSEL_NATIVE_DATA_FILES})
