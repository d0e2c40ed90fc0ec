# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one libFuzzer target on a copy of its seed corpus.
#   cmake -DFUZZER=<exe> -DSEEDS=<dir> -DWORK=<dir> [-DEXTRA_SEEDS=<files>] [-DFRESH=ON]
#         [-DSECONDS=<n>] [-DRUNS=<n>] -P run_fuzzer.cmake
# WORK receives the corpus the run grows and any crash input; FRESH empties
# it first, otherwise a longer run goes on from what earlier runs found.
foreach(var FUZZER SEEDS WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_fuzzer.cmake: ${var} is not set")
  endif()
endforeach()
if(FRESH)
  file(REMOVE_RECURSE "${WORK}")
endif()
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
file(GLOB seeds "${SEEDS}/*")
file(COPY ${seeds} ${EXTRA_SEEDS} DESTINATION "${WORK}/corpus")

set(limits)
if(DEFINED SECONDS)
  list(APPEND limits -max_total_time=${SECONDS})
endif()
if(DEFINED RUNS)
  list(APPEND limits -runs=${RUNS})
endif()
execute_process(
  COMMAND "${FUZZER}" ${limits} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${WORK}/artifacts/ "${WORK}/corpus"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(GLOB found "${WORK}/artifacts/*")
  message(FATAL_ERROR "${FUZZER} failed (${result}); inputs kept: ${found}")
endif()
