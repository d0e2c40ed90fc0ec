# SPDX-License-Identifier: GPL-3.0-or-later
# The release date read from a changelog's first entry, in UTC, and from
# SOURCE_DATE_EPOCH where there is no changelog: a table of cases whose dates
# are worked out by hand.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P release_date_test.cmake
include("${SOURCE_DIR}/cmake/release_date.cmake")

# trailer date | expected release date
set(cases
  "Sun, 20 Dec 2026 12:00:00 +0000|2026-12-20"
  "Thu, 29 Feb 2024 23:30:00 -0100|2024-03-01"  # west of UTC, past midnight there
  "Sat, 01 Jan 2000 00:10:00 +0100|1999-12-31"  # east of UTC, before midnight there
  "Mon, 1 Mar 2100 09:05:07 +0530|2100-03-01"   # one-digit day; 2100 is no leap year
  "Wed, 09 Sep 2026 08:09:00 +0000|2026-09-09") # leading zeros
set(changelog "${WORK_DIR}/changelog")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 trailer)
  list(GET case 1 expected)
  file(WRITE "${changelog}"
       "gridwise (2.0.0-1) unstable; urgency=medium\n\n  * A release.\n\n"
       " -- Someone <someone@example.org>  ${trailer}\n\n"
       "gridwise (1.0.0-1) unstable; urgency=medium\n\n  * An older one.\n\n"
       " -- Someone <someone@example.org>  Tue, 01 Jan 2019 00:00:00 +0000\n")
  gridwise_release_date(date "${changelog}")
  if(NOT date STREQUAL expected)
    message(SEND_ERROR "'${trailer}' gave ${date}, expected ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

# No changelog: the build's SOURCE_DATE_EPOCH, left as it was.
set(ENV{SOURCE_DATE_EPOCH} 1797811199)  # 2026-12-20 23:59:59 UTC
gridwise_release_date(date "${WORK_DIR}/no-such-changelog")
if(NOT date STREQUAL "2026-12-20" OR NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "1797811199")
  message(SEND_ERROR "SOURCE_DATE_EPOCH 1797811199 gave ${date}")
endif()
