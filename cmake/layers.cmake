# SPDX-License-Identifier: GPL-3.0-or-later
# A layer's headers are reachable only by the targets that link the layer:
# each layer gets an include root of its own holding just a link to its folder,
# so `#include "vcl/forms.h"` fails to compile in a layer that may not use vcl.
# FOLDER names the folder when the target is not named after it (a layer made
# of more than one library shares its folder's root).
function(gridwise_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "")
  set(folder "${target}")
  if(arg_FOLDER)
    set(folder "${arg_FOLDER}")
  endif()
  set(root "${CMAKE_BINARY_DIR}/layers/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
