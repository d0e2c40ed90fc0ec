# SPDX-License-Identifier: GPL-3.0-or-later
# `make uninstall`: takes away what `cmake --install` put under a prefix, from
# the record install_record.cmake kept: its files, then the folders it made, as
# far as they are empty. Without PREFIX, every prefix installed to from the build.
#   cmake -DBUILD_DIR=build/release [-DPREFIX=~/.local] -P cmake/uninstall.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB records "${BUILD_DIR}/install-records/*.txt")
if(DEFINED PREFIX AND NOT PREFIX STREQUAL "")
  string(REGEX REPLACE "^~(/|$)" "$ENV{HOME}\\1" wanted "${PREFIX}")
  cmake_path(ABSOLUTE_PATH wanted NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" wanted "${wanted}")
endif()

set(done 0)
foreach(record IN LISTS records)
  file(STRINGS "${record}" lines)
  list(GET lines 0 first)
  string(REGEX REPLACE "^prefix " "" prefix "${first}")
  if(DEFINED wanted AND NOT prefix STREQUAL wanted)
    continue()
  endif()
  set(dirs)
  foreach(line IN LISTS lines)
    if(line MATCHES "^file (.*)$")
      file(REMOVE "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^dir (.*)$")
      list(APPEND dirs "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  # Deepest first, so a folder's made subfolders are gone before it is looked at.
  list(SORT dirs ORDER DESCENDING)
  foreach(dir IN LISTS dirs)
    file(GLOB left LIST_DIRECTORIES true "${dir}/*" "${dir}/.*")
    if(IS_DIRECTORY "${dir}" AND NOT left)
      file(REMOVE_RECURSE "${dir}")  # empty: only the folder itself goes
    endif()
  endforeach()
  file(REMOVE "${record}")
  message(STATUS "uninstalled from ${prefix}")
  math(EXPR done "${done} + 1")
endforeach()
if(done EQUAL 0)
  if(DEFINED wanted)
    message(FATAL_ERROR "uninstall: nothing was installed to ${wanted} from ${BUILD_DIR}")
  endif()
  message(FATAL_ERROR "uninstall: nothing was installed from ${BUILD_DIR}")
endif()
