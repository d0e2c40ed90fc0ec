# SPDX-License-Identifier: GPL-3.0-or-later
# Brings a copy of the checked-in catalogues (translations/*.ts and po/*.po)
# up to date as `make translations` does and fails, naming each file and
# showing the difference, when that changes any of them.
# Usage: cmake -DLUPDATE=... -DFORM_TEXTS=... -DSOURCE_DIR=... -DWORK_DIR=...
#              [the gettext tools, DESKTOP_ENTRY, METAINFO] -P check_translations.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(TS_DIR "${WORK_DIR}/ts")
file(GLOB checked_in "${SOURCE_DIR}/translations/gridwise_*.ts")
file(COPY ${checked_in} DESTINATION "${TS_DIR}")
set(PO_DIR "${WORK_DIR}/po")
file(GLOB checked_in_po "${SOURCE_DIR}/po/*.po")
file(COPY ${checked_in_po} DESTINATION "${PO_DIR}")
include("${SOURCE_DIR}/cmake/update_translations.cmake")

set(stale)
foreach(original IN LISTS checked_in checked_in_po)
  get_filename_component(name "${original}" NAME)
  if(name MATCHES "[.]po$")
    set(updated "${PO_DIR}/${name}")
  else()
    set(updated "${TS_DIR}/${name}")
  endif()
  file(READ "${original}" before)
  file(READ "${updated}" after)
  if(NOT before STREQUAL after)
    list(APPEND stale "${name}")
    execute_process(COMMAND diff -u "${original}" "${updated}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "updating changes ${stale}: run `make translations` and translate what "
                      "it leaves unfinished or empty")
endif()
message(STATUS "the catalogues are up to date with the sources")
