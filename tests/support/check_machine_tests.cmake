# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the source tree twice in WORK_DIR, as it comes and with the package
# test asked for, and lists the tests each registers (ctest --show-only). The
# first may hold no test that installs, removes or changes anything on the
# machine: none labelled package, none whose command runs a package or admin
# tool. The second must hold package.deb so labelled, which shows that the
# listing sees such a test where there is one.
# Usage: cmake -DSOURCE_DIR=<src> -DWORK_DIR=<dir> -DGENERATOR=<gen> -DCTEST=<ctest>
#              -P check_machine_tests.cmake
foreach(variable IN ITEMS SOURCE_DIR WORK_DIR GENERATOR CTEST)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_machine_tests.cmake: ${variable} is not set")
  endif()
endforeach()

# The programs a test may not start: each installs, removes or changes the
# machine's packages, or runs something as another user.
set(machine_tools build-deb autopkgtest apt apt-get aptitude dpkg debi piuparts sudo su pkexec)
list(JOIN machine_tools "|" machine_tools_pattern)

# Answers in <out> the names of the tests of the tree in <dir> that change the
# machine, each with why; in <all> the names of every test.
function(machine_changing_tests dir out all)
  execute_process(COMMAND "${CTEST}" --show-only=json-v1 --test-dir "${dir}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest --show-only in ${dir} failed (${status}):\n${errors}")
  endif()
  string(JSON count LENGTH "${listing}" tests)
  set(found)
  set(names)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON name GET "${listing}" tests ${index} name)
      list(APPEND names "${name}")
      string(JSON properties ERROR_VARIABLE no_properties GET "${listing}" tests ${index} properties)
      if(NOT no_properties)
        string(JSON property_count LENGTH "${properties}")
        math(EXPR last_property "${property_count} - 1")
        foreach(property_index RANGE ${last_property})
          string(JSON property_name GET "${properties}" ${property_index} name)
          if(property_name STREQUAL "LABELS")
            string(JSON labels GET "${properties}" ${property_index} value)
            if(labels MATCHES "\"package\"")
              list(APPEND found "${name} (labelled package)")
            endif()
          endif()
        endforeach()
      endif()
      string(JSON command ERROR_VARIABLE no_command GET "${listing}" tests ${index} command)
      if(NOT no_command)
        string(JSON argument_count LENGTH "${command}")
        math(EXPR last_argument "${argument_count} - 1")
        foreach(argument_index RANGE ${last_argument})
          string(JSON argument GET "${command}" ${argument_index})
          if(argument MATCHES "(^|/)(${machine_tools_pattern})$")
            list(APPEND found "${name} (runs ${argument})")
          endif()
        endforeach()
      endif()
    endforeach()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
  set(${all} "${names}" PARENT_SCOPE)
endfunction()

function(configure_tree dir)
  file(REMOVE_RECURSE "${dir}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${dir}" -G "${GENERATOR}"
                          ${ARGN}
                  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring ${dir} failed (${status}):\n${errors}")
  endif()
endfunction()

configure_tree("${WORK_DIR}/default")
machine_changing_tests("${WORK_DIR}/default" found names)
list(LENGTH names default_count)
if(default_count EQUAL 0)
  message(FATAL_ERROR "the tree configured as it comes lists no test at all")
endif()
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR
          "a tree configured as it comes registers tests that change the machine:\n  ${found}")
endif()
message(STATUS "configured as it comes: ${default_count} tests, none changes the machine")

configure_tree("${WORK_DIR}/package" -DGRIDWISE_PACKAGE_TEST=ON)
machine_changing_tests("${WORK_DIR}/package" found names)
if(NOT found MATCHES "package[.]deb \\(labelled package\\)")
  message(FATAL_ERROR "a tree configured with GRIDWISE_PACKAGE_TEST=ON does not list package.deb "
                      "labelled package; found: ${found}")
endif()
message(STATUS "configured for the package test: ${found}")
file(REMOVE_RECURSE "${WORK_DIR}")
