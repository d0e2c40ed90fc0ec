# SPDX-License-Identifier: GPL-3.0-or-later
# The release's date (YYYY-MM-DD, UTC), for the manual page and the AppStream
# release entry: the date of debian/changelog's first entry, or, in a tree
# without debian/ (a release tarball), the SOURCE_DATE_EPOCH the build is given.

# Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
function(gridwise_days_from_civil out year month day)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
       "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# The seconds since the epoch of a changelog trailer's date, as RFC 5322 writes
# it: "Sun, 20 Dec 2026 12:00:00 +0000".
function(gridwise_changelog_epoch out date)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  string(REGEX REPLACE "^[A-Z][a-z][a-z], " "" without_weekday "${date}")
  if(NOT without_weekday MATCHES
     "^([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR
            "debian/changelog: '${date}' is not a date such as 'Sun, 20 Dec 2026 12:00:00 +0000'")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(hours ${CMAKE_MATCH_4})
  set(minutes ${CMAKE_MATCH_5})
  set(seconds ${CMAKE_MATCH_6})
  set(sign ${CMAKE_MATCH_7})
  set(offset_hours ${CMAKE_MATCH_8})
  set(offset_minutes ${CMAKE_MATCH_9})
  list(FIND months "${CMAKE_MATCH_2}" month)
  if(month LESS 0)
    message(FATAL_ERROR "debian/changelog: '${CMAKE_MATCH_2}' in '${date}' is no month")
  endif()
  math(EXPR month "${month} + 1")
  gridwise_days_from_civil(days ${year} ${month} ${day})
  math(EXPR epoch "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds}
                   - (${sign}1) * (${offset_hours} * 3600 + ${offset_minutes} * 60)")
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# Sets out to the release date; fails the configuration when there is none.
function(gridwise_release_date out changelog)
  if(EXISTS "${changelog}")
    file(STRINGS "${changelog}" trailers REGEX "^ -- .*>  " LIMIT_COUNT 1)
    if(NOT trailers MATCHES ">  (.*)$")
      message(FATAL_ERROR "${changelog}: its first entry has no trailer line with a date")
    endif()
    gridwise_changelog_epoch(epoch "${CMAKE_MATCH_1}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${changelog}")
  elseif(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  else()
    message(FATAL_ERROR "No release date: neither ${changelog} nor SOURCE_DATE_EPOCH")
  endif()
  # string(TIMESTAMP) formats the time SOURCE_DATE_EPOCH names.
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  string(TIMESTAMP date "%Y-%m-%d" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  if(saved STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${out} "${date}" PARENT_SCOPE)
endfunction()
