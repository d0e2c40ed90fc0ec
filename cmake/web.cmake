# SPDX-License-Identifier: GPL-3.0-or-later
# A program built for the browser (emscripten, Qt's wasm platform): the
# link options it needs beyond Qt's own, and Qt's finishing step.
function(gridwise_browser_program target)
  # Catching is what turns a pupil's error into a message box. Qt appends
  # its own -sDISABLE_EXCEPTION_CATCHING=1 after a target's link options,
  # so ours goes in as a link item, which comes after them.
  target_link_libraries(${target} PRIVATE "-sDISABLE_EXCEPTION_CATCHING=0")
  # A message box's exec() waits in a loop of its own, which the browser
  # allows only as an asynchronous pause (asyncify); the heap grows as
  # needed rather than being fixed at the start. When main() returns (the
  # window closed), the program ends, and the page is told its status.
  target_link_options(${target} PRIVATE "-sASYNCIFY" "-sALLOW_MEMORY_GROWTH=1" "-sEXIT_RUNTIME=1")
  # The loader, the page Qt writes beside the program and the start-up glue
  # (without it the start fails in the toolkit's string conversion).
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  # Qt is static here: its platform plug-in (and the image plug-ins) are
  # linked into the programs that link Qt themselves, not into those that
  # get it through a static library of ours (vcl) alone.
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
  qt_finalize_target(${target})
endfunction()
