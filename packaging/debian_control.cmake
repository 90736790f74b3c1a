# Reads debian/control and debian/changelog, the source package's description of its packages, so that the
# package cpack makes says the same.
#   debian_control_field(PARAGRAPH FIELD VARIABLE)
# PARAGRAPH is Source for the source package's paragraph, or a binary package's name. A field of
# several lines comes as debian/control's text without its leading blanks, a line " ." as an empty
# line; substitution variables such as ${misc:Depends}, which only dpkg's tools fill in, are left out.
set(DEBIAN_CONTROL ${PROJECT_SOURCE_DIR}/debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DEBIAN_CONTROL})

function(debian_control_field paragraph field variable)
  file(READ ${DEBIAN_CONTROL} control)
  string(PREPEND control "\n")
  if(paragraph STREQUAL "Source")
    set(start_line "\nSource: ")
  else()
    set(start_line "\nPackage: ${paragraph}\n")
  endif()
  string(FIND "${control}" "${start_line}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "debian/control has no paragraph ${paragraph}")
  endif()
  string(SUBSTRING "${control}" ${start} -1 text)
  string(FIND "${text}" "\n\n" end)
  string(SUBSTRING "${text}" 0 ${end} text)
  if(NOT text MATCHES "\n${field}: ([^\n]*(\n [^\n]*)*)")
    message(FATAL_ERROR "debian/control's paragraph ${paragraph} has no field ${field}")
  endif()
  set(value "${CMAKE_MATCH_1}")
  string(REPLACE "\n .\n" "\n\n" value "${value}")
  string(REPLACE "\n " "\n" value "${value}")
  string(REGEX REPLACE "\\\${[^}]*}(, *)?" "" value "${value}")
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# The version of the changelog's first entry: the upstream version and the Debian revision.
#   debian_changelog_version(UPSTREAM_VARIABLE REVISION_VARIABLE)
set(DEBIAN_CHANGELOG ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DEBIAN_CHANGELOG})

function(debian_changelog_version upstream_variable revision_variable)
  file(STRINGS ${DEBIAN_CHANGELOG} first_line LIMIT_COUNT 1)
  if(NOT first_line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)-([^-)]+)\\) ")
    message(FATAL_ERROR "debian/changelog's first line names no version with a Debian revision: ${first_line}")
  endif()
  set(${upstream_variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${revision_variable} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()
