# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues in TS_DIR up to date with the texts marked in the
# sources and the translated texts of the form description, as lupdate sees
# them. Without source locations, so that moving code changes no catalogue.
# Usage: cmake -DLUPDATE=... -DFORM_TEXTS=... -DSOURCE_DIR=... -DWORK_DIR=...
#              -DTS_DIR=... -P update_translations.cmake
file(MAKE_DIRECTORY "${WORK_DIR}")
set(form_texts "${WORK_DIR}/gwmain_form_texts.cpp")
execute_process(COMMAND "${FORM_TEXTS}" "${SOURCE_DIR}/ui/gwmain.form" "${form_texts}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "form_texts failed on ui/gwmain.form")
endif()
file(GLOB ts_files "${TS_DIR}/gridwise_*.ts")
if(NOT ts_files)
  message(FATAL_ERROR "no catalogues in ${TS_DIR}")
endif()
execute_process(
  COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -extensions cpp,h
          "${SOURCE_DIR}/rtl" "${SOURCE_DIR}/drill" "${SOURCE_DIR}/vcl" "${SOURCE_DIR}/ui"
          "${form_texts}" -ts ${ts_files}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()

# With PO_DIR (and the gettext tools, DESKTOP_ENTRY and METAINFO, the desktop
# files as configured in English): the gettext catalogues brought up to date
# the same way, one domain each, as their licences differ: po/*.po for the
# desktop entry, po/metainfo/*.po (CC0, as the AppStream data) for the metainfo.
if(DEFINED PO_DIR)
  execute_process(
    COMMAND "${XGETTEXT}" --omit-header --no-location -L Desktop
            -o "${WORK_DIR}/desktop.pot" "${DESKTOP_ENTRY}"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND "${XGETTEXT}" --omit-header --no-location -o "${WORK_DIR}/metainfo.pot" "${METAINFO}"
    COMMAND_ERROR_IS_FATAL ANY)
  foreach(domain IN ITEMS desktop metainfo)
    if(domain STREQUAL "desktop")
      file(GLOB po_files "${PO_DIR}/*.po")
    else()
      file(GLOB po_files "${PO_DIR}/${domain}/*.po")
    endif()
    foreach(po IN LISTS po_files)
      # Texts no longer in the files are dropped, not kept as obsolete entries.
      execute_process(
        COMMAND "${MSGMERGE}" --quiet --no-fuzzy-matching --no-location -o "${WORK_DIR}/merged.po"
                "${po}" "${WORK_DIR}/${domain}.pot"
        COMMAND_ERROR_IS_FATAL ANY)
      execute_process(
        COMMAND "${MSGATTRIB}" --no-obsolete --no-location -o "${po}" "${WORK_DIR}/merged.po"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endforeach()
endif()
