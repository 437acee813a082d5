# The data folder's files by name, for the rules that write, install and copy
# them, made from platform/files/data_files.h where the code names them: one sample
# file for each entry of `enum class Sample`, one song (and its render) for each
# of `enum class Song`, numbered as FirstSongNumber and ScoreFile say there
# (DataFilesTest holds the lists and the code's names the same).
set(tinsel_data_files_h ${CMAKE_CURRENT_LIST_DIR}/data_files.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tinsel_data_files_h})
file(READ ${tinsel_data_files_h} tinsel_data_files_text)
string(REGEX REPLACE "//[^\n]*" "" tinsel_data_files_text "${tinsel_data_files_text}")

# The number of entries of the enum `name` in the header.
function(tinsel_enum_size name out)
  if(NOT tinsel_data_files_text MATCHES "enum class ${name} : int32_t {([^}]*)}")
    message(FATAL_ERROR "data_files.h declares no enum class ${name}")
  endif()
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" entries "${CMAKE_MATCH_1}")
  list(LENGTH entries size)
  set(${out} ${size} PARENT_SCOPE)
endfunction()

# The numbered names `first` .. `first + count - 1` as "NNN.ext".
function(tinsel_numbered_names first count ext out)
  set(names)
  math(EXPR last "${first} + ${count} - 1")
  foreach(number RANGE ${first} ${last})
    string(LENGTH "${number}" digits)
    while(digits LESS 3)
      string(PREPEND number 0)
      math(EXPR digits "${digits} + 1")
    endwhile()
    list(APPEND names ${number}.${ext})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

tinsel_enum_size(Sample tinsel_sample_count)
tinsel_enum_size(Song tinsel_song_count)
if(NOT tinsel_data_files_text MATCHES "FirstSongNumber = ([0-9]+);")
  message(FATAL_ERROR "data_files.h gives no FirstSongNumber")
endif()
set(tinsel_first_song ${CMAKE_MATCH_1})
if(NOT tinsel_data_files_text MATCHES "ScoreFile = \"([^\"]+)\";")
  message(FATAL_ERROR "data_files.h gives no ScoreFile")
endif()
set(TINSEL_SCORE_NAME ${CMAKE_MATCH_1})

tinsel_numbered_names(0 ${tinsel_sample_count} t98 TINSEL_SAMPLE_NAMES)
tinsel_numbered_names(${tinsel_first_song} ${tinsel_song_count} t98 TINSEL_SONG_NAMES)
tinsel_numbered_names(${tinsel_first_song} ${tinsel_song_count} ogg TINSEL_RENDER_NAMES)
# What the build makes: all but the score table, which is the player's.
set(TINSEL_MADE_DATA_NAMES ${TINSEL_SAMPLE_NAMES} ${TINSEL_SONG_NAMES} ${TINSEL_RENDER_NAMES})
