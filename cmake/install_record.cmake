# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps, per prefix, what `cmake --install` put there, so that `make uninstall`
# can take each install away on its own, directories it made included. Included
# by the install script twice: with RECORD_STEP "start" before the first file,
# "end" after the last. RECORD_DIRS are the install's folders, relative to the
# prefix or absolute; RECORD_MANIFESTS the folder the records go to.
#
# A record is one text file: "prefix <DESTDIR and prefix>", then "dir <path>"
# for each folder the install made, then "file <path>" for each file it wrote.
cmake_minimum_required(VERSION 3.25)

set(record_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
cmake_path(NORMAL_PATH record_root)
string(REGEX REPLACE "(.)/$" "\\1" record_root "${record_root}")
string(SHA1 record_name "${record_root}")
string(SUBSTRING "${record_name}" 0 16 record_name)
set(record_file "${RECORD_MANIFESTS}/${record_name}.txt")

# Every folder of the install, each of its parents inside the prefix, and the prefix.
set(record_candidates)
if(NOT record_root STREQUAL "/")
  list(APPEND record_candidates "${record_root}")
endif()
foreach(dir IN LISTS RECORD_DIRS)
  if(IS_ABSOLUTE "${dir}")
    set(path "$ENV{DESTDIR}${dir}")
  else()
    set(path "${record_root}/${dir}")
  endif()
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  while(NOT path STREQUAL record_root AND NOT path STREQUAL "/")
    list(APPEND record_candidates "${path}")
    string(FIND "${path}" "${record_root}/" at)
    if(NOT at EQUAL 0)
      break()  # an absolute folder outside the prefix: only itself
    endif()
    cmake_path(GET path PARENT_PATH path)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES record_candidates)

if(RECORD_STEP STREQUAL "start")
  set(GRIDWISE_RECORD_MISSING)
  foreach(path IN LISTS record_candidates)
    if(NOT IS_DIRECTORY "${path}")
      list(APPEND GRIDWISE_RECORD_MISSING "${path}")
    endif()
  endforeach()
else()
  # Folders made now, and those an earlier install to this prefix made, if still there.
  set(made)
  foreach(path IN LISTS GRIDWISE_RECORD_MISSING)
    if(IS_DIRECTORY "${path}")
      list(APPEND made "${path}")
    endif()
  endforeach()
  # The manifest names files as they will be seen, without DESTDIR; the record
  # names them where they are, with it.
  set(files)
  foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND files "$ENV{DESTDIR}${path}")
  endforeach()
  if(EXISTS "${record_file}")
    file(STRINGS "${record_file}" earlier)
    foreach(line IN LISTS earlier)
      # (${CMAKE_MATCH_1} in the same if() would be expanded before the match)
      if(line MATCHES "^(dir|file) (.*)$")
        set(kind "${CMAKE_MATCH_1}")
        set(path "${CMAKE_MATCH_2}")
        if(kind STREQUAL "dir" AND IS_DIRECTORY "${path}")
          list(APPEND made "${path}")
        elseif(kind STREQUAL "file" AND EXISTS "${path}")
          list(APPEND files "${path}")
        endif()
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES made)
  list(REMOVE_DUPLICATES files)
  set(text "prefix ${record_root}\n")
  foreach(path IN LISTS made)
    string(APPEND text "dir ${path}\n")
  endforeach()
  foreach(path IN LISTS files)
    string(APPEND text "file ${path}\n")
  endforeach()
  file(WRITE "${record_file}" "${text}")
endif()
