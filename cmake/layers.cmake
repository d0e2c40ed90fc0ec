# A layer's headers are reachable only by the targets that link the layer:
# each layer gets an include root of its own holding just a link to its folder,
# so `#include "vcl/forms.h"` fails to compile in a layer that may not use vcl.
function(gridwise_layer target)
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${target}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${target}" "${root}/${target}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
