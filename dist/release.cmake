# What a release carries beside the program: the release date from the
# changelog, and the Debian package's machine-readable copyright file.

# The date of CHANGELOG.md's newest entry, which must be the project's version.
function(tinsel_release_date changelog out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} headings REGEX "^## ")
  list(GET headings 0 newest)
  if(NOT newest MATCHES "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
    message(FATAL_ERROR "${changelog}: '${newest}' is not '## VERSION (YYYY-MM-DD)'")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${changelog}: the newest entry is ${CMAKE_MATCH_1}, "
                        "the project's version ${PROJECT_VERSION}")
  endif()
  set(${out} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

# One "License: NAME" paragraph of a Debian package's copyright file.
function(tinsel_license_paragraph copyright name out)
  file(READ ${copyright} text)
  string(FIND "${text}" "\nLicense: ${name}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${copyright} has no licence paragraph '${name}'")
  endif()
  math(EXPR start "${start} + 1")
  string(SUBSTRING "${text}" ${start} -1 text)
  # The paragraph ends at the first line that is not indented.
  string(REGEX MATCH "^License: [^\n]*(\n [^\n]*)*" paragraph "${text}")
  set(${out} "${paragraph}" PARENT_SCOPE)
endfunction()

# The package's copyright file: our licence from LICENSE (the soundfont's, in
# the renders, is the same), and the licences of the fonts and the format
# line as their own Debian packages state them.
function(tinsel_debian_copyright template output)
  set(dejavu /usr/share/doc/fonts-dejavu-core/copyright)
  set(libertine /usr/share/doc/fonts-linuxlibertine/copyright)
  file(STRINGS ${dejavu} TINSEL_COPYRIGHT_FORMAT REGEX "^Format: " LIMIT_COUNT 1)
  string(REGEX REPLACE "^Format: *" "" TINSEL_COPYRIGHT_FORMAT "${TINSEL_COPYRIGHT_FORMAT}")
  tinsel_license_paragraph(${dejavu} bitstream-vera TINSEL_LICENSE_VERA)
  tinsel_license_paragraph(${libertine} "GPL-2+ with Font exception" TINSEL_LICENSE_FONT_GPL)
  tinsel_license_paragraph(${libertine} OFL-1.1 TINSEL_LICENSE_OFL)

  # LICENSE's permission notice, from its first word on, as an indented field.
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE expat)
  string(FIND "${expat}" "Permission" start)
  string(SUBSTRING "${expat}" ${start} -1 expat)
  string(STRIP "${expat}" expat)
  string(REPLACE "\n\n" "\n.\n" expat "${expat}")
  string(REPLACE "\n" "\n " TINSEL_LICENSE_EXPAT " ${expat}")
  configure_file(${template} ${output} @ONLY)
endfunction()
