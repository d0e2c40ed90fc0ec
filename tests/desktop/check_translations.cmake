# SPDX-License-Identifier: GPL-3.0-or-later
# Brings a copy of the checked-in catalogues (translations/*.ts, po/*.po and
# po/metainfo/*.po) up to date as `make translations` does and fails, naming
# each file and showing the difference, when that changes any of them.
# Usage: cmake -DLUPDATE=... -DFORM_TEXTS=... -DSOURCE_DIR=... -DWORK_DIR=...
#              [the gettext tools, DESKTOP_ENTRY, METAINFO] -P check_translations.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(TS_DIR "${WORK_DIR}/ts")
file(GLOB checked_in "${SOURCE_DIR}/translations/gridwise_*.ts")
file(COPY ${checked_in} DESTINATION "${TS_DIR}")
set(PO_DIR "${WORK_DIR}/po")
file(GLOB checked_in_po "${SOURCE_DIR}/po/*.po")
file(COPY ${checked_in_po} DESTINATION "${PO_DIR}")
file(GLOB checked_in_metainfo_po "${SOURCE_DIR}/po/metainfo/*.po")
file(COPY ${checked_in_metainfo_po} DESTINATION "${PO_DIR}/metainfo")
include("${SOURCE_DIR}/cmake/update_translations.cmake")

# The AppStream data is CC0 as a whole: its translations too, whatever a new
# catalogue was copied from.
foreach(po IN LISTS checked_in_metainfo_po)
  file(STRINGS "${po}" licence LIMIT_COUNT 1)
  if(NOT licence STREQUAL "# SPDX-License-Identifier: CC0-1.0")
    message(FATAL_ERROR "${po} is not licensed CC0-1.0 as the AppStream data is: ${licence}")
  endif()
endforeach()

set(stale)
foreach(original IN LISTS checked_in checked_in_po checked_in_metainfo_po)
  file(RELATIVE_PATH name "${SOURCE_DIR}" "${original}")
  if(name MATCHES "^po/")
    set(updated "${WORK_DIR}/${name}")
  else()
    get_filename_component(name "${original}" NAME)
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
