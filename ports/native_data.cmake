# What a cross build takes from a native build folder (TINSEL_NATIVE_BUILD),
# whose generators cannot run where the game is built for: the pictures, the
# window icon, the samples, songs and renders.
set(TINSEL_NATIVE_BUILD "" CACHE PATH "a native build folder with the generated data")
if(NOT IS_DIRECTORY "${TINSEL_NATIVE_BUILD}")
  message(FATAL_ERROR "a cross build needs TINSEL_NATIVE_BUILD")
endif()

set(TINSEL_LIBRARY_FILE ${TINSEL_NATIVE_BUILD}/generated/tinsel.il)
set(TINSEL_DATA_DIR ${TINSEL_NATIVE_BUILD}/data)
set(TINSEL_WINDOW_ICON_FILE ${TINSEL_NATIVE_BUILD}/dist/icons/tinsel-128.argb)

# What the native build made; nothing to make here.
foreach(made tinsel_library tinsel_sfx tinsel_songs tinsel_song_renders tinsel_icons)
  add_custom_target(${made})
endforeach()

# The samples, songs and renders the game reads; the player's score file is not one.
list(TRANSFORM TINSEL_MADE_DATA_NAMES PREPEND ${TINSEL_DATA_DIR}/ OUTPUT_VARIABLE TINSEL_NATIVE_DATA_FILES)

# Libraries of a cross build's own prefix, under the names the native build
# finds: NAME LIB... [SYSTEM LIB...], the latter linked as they are.
function(port_library prefix name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SYSTEM")
  set(paths ${arg_UNPARSED_ARGUMENTS})
  list(TRANSFORM paths PREPEND ${prefix}/lib/lib)
  list(TRANSFORM paths APPEND .a)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${paths};${arg_SYSTEM}"
    INTERFACE_INCLUDE_DIRECTORIES "${prefix}/include;${prefix}/include/SDL2")
endfunction()

# Songs play from their renders: FluidSynth is not built for the ports.
set(TINSEL_LIVE_MIDI OFF CACHE BOOL "" FORCE)
