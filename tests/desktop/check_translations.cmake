# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over a copy of the checked-in catalogues and fails, naming
# each file and showing the difference, when it changes any of them.
# Usage: cmake -DLUPDATE=... -DFORM_TEXTS=... -DSOURCE_DIR=... -DWORK_DIR=...
#              -P check_translations.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(TS_DIR "${WORK_DIR}/ts")
file(GLOB checked_in "${SOURCE_DIR}/translations/gridwise_*.ts")
file(COPY ${checked_in} DESTINATION "${TS_DIR}")
include("${SOURCE_DIR}/cmake/update_translations.cmake")

set(stale)
foreach(original IN LISTS checked_in)
  get_filename_component(name "${original}" NAME)
  file(READ "${original}" before)
  file(READ "${TS_DIR}/${name}" after)
  if(NOT before STREQUAL after)
    list(APPEND stale "${name}")
    execute_process(COMMAND diff -u "${original}" "${TS_DIR}/${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "lupdate changes ${stale}: run `make translations` and translate what it "
                      "marks unfinished")
endif()
message(STATUS "lupdate leaves the catalogues as they are")
