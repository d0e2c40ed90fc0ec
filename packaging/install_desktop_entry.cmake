# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the menu entry with an Exec line for the prefix being installed to:
# the program's name under /usr, where it is on every PATH, else its full path.
# Run by `cmake --install`; the variables come from packaging/CMakeLists.txt.
cmake_minimum_required(VERSION 3.25)

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(exec "${GRIDWISE_PROGRAM}")
else()
  if(IS_ABSOLUTE "${GRIDWISE_BINDIR}")
    set(exec "${GRIDWISE_BINDIR}/${GRIDWISE_PROGRAM}")
  else()
    set(exec "${CMAKE_INSTALL_PREFIX}/${GRIDWISE_BINDIR}/${GRIDWISE_PROGRAM}")
  endif()
  cmake_path(NORMAL_PATH exec)
  # The desktop entry's quoting: a path with a reserved character goes in
  # double quotes, with " ` $ \ escaped by a backslash; as a string value the
  # backslash itself is doubled, and a field code's % is written %%.
  if(exec MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
endif()

file(READ "${GRIDWISE_DESKTOP_ENTRY}" entry)
string(REPLACE "\nExec=${GRIDWISE_PROGRAM}\n" "\nExec=${exec}\n" entry "${entry}")
get_filename_component(name "${GRIDWISE_DESKTOP_ENTRY}" NAME)
get_filename_component(dir "${GRIDWISE_DESKTOP_ENTRY}" DIRECTORY)
set(staged "${dir}/install-staging/${name}")
file(WRITE "${staged}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${GRIDWISE_APPLICATIONS_DIR}" TYPE FILE
     FILES "${staged}")
