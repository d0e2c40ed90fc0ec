# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the program carries, read from po/LINGUAS: GRIDWISE_LANGUAGES
# (the codes, "de" ... "pt_BR"), GRIDWISE_LANGUAGE_COUNT (how many, English
# aside), GRIDWISE_LANGUAGE_NAMES (their English names as a sentence's list,
# for the manual page) and GRIDWISE_LANGUAGE_NAMES_TEXT (the same as plain
# text). Every text that counts or names the languages takes them from here.
set(linguas "${PROJECT_SOURCE_DIR}/po/LINGUAS")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${linguas}")
file(STRINGS "${linguas}" lines REGEX "^[^#]")
string(REGEX REPLACE "[ \t]+" ";" GRIDWISE_LANGUAGES "${lines}")
list(REMOVE_ITEM GRIDWISE_LANGUAGES "")

# The English name of each code; a code without one stops the build, so the
# manual page cannot fall behind the list.
set(english_de German)
set(english_fr French)
set(english_es Spanish)
set(english_it Italian)
set(english_nl Dutch)
set(english_pt "European Portuguese")
set(english_pt_BR "Brazilian Portuguese")
set(english_pl Polish)
set(english_sv Swedish)
set(english_da Danish)
set(english_nb "Norwegian Bokmål")
set(english_fi Finnish)
set(english_cs Czech)
set(english_hu Hungarian)
set(english_ro Romanian)
set(english_el Greek)
set(english_tr Turkish)
set(english_ru Russian)
set(english_uk Ukrainian)
set(english_ar Arabic)
set(english_he Hebrew)
set(english_hi Hindi)
set(english_id Indonesian)
set(english_vi Vietnamese)
set(english_zh_CN "Simplified Chinese")
set(english_zh_TW "Traditional Chinese")
set(english_ja Japanese)
set(english_ko Korean)
set(names)
foreach(language IN LISTS GRIDWISE_LANGUAGES)
  if(NOT DEFINED english_${language})
    message(FATAL_ERROR "po/LINGUAS lists ${language}: give its English name in ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  foreach(catalogue IN ITEMS "translations/gridwise_${language}.ts" "po/${language}.po"
                             "po/metainfo/${language}.po")
    if(NOT EXISTS "${PROJECT_SOURCE_DIR}/${catalogue}")
      message(FATAL_ERROR "po/LINGUAS lists ${language}, which has no ${catalogue}")
    endif()
  endforeach()
  list(APPEND names "${english_${language}}")
endforeach()
list(LENGTH GRIDWISE_LANGUAGES GRIDWISE_LANGUAGE_COUNT)
list(POP_BACK names last)
list(JOIN names ", " GRIDWISE_LANGUAGE_NAMES_TEXT)
if(names)
  string(APPEND GRIDWISE_LANGUAGE_NAMES_TEXT " and ")
endif()
string(APPEND GRIDWISE_LANGUAGE_NAMES_TEXT "${last}")
# The manual page writes a letter outside ASCII as roff's escape for it.
string(REPLACE "å" "\\(oa" GRIDWISE_LANGUAGE_NAMES "${GRIDWISE_LANGUAGE_NAMES_TEXT}")

# And no catalogue that the list leaves out, which would never be built.
file(GLOB catalogues CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/translations/gridwise_*.ts"
     "${PROJECT_SOURCE_DIR}/po/*.po" "${PROJECT_SOURCE_DIR}/po/metainfo/*.po")
foreach(catalogue IN LISTS catalogues)
  string(REGEX REPLACE ".*/(gridwise_)?([^/]*)[.](ts|po)$" "\\2" language "${catalogue}")
  if(NOT language IN_LIST GRIDWISE_LANGUAGES)
    message(FATAL_ERROR "${catalogue} is for ${language}, which po/LINGUAS does not list")
  endif()
endforeach()
