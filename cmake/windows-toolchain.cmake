# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, POSIX thread
# model (the win32 model of GCC 12 has no std::mutex). Used for Qt itself
# (scripts/build-qt-windows) and for the program (the windows presets);
# GRIDWISE_QT_WINDOWS, when set, is the cross-built Qt to find packages in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(DEFINED ENV{GRIDWISE_QT_WINDOWS})
  set(GRIDWISE_QT_WINDOWS "$ENV{GRIDWISE_QT_WINDOWS}" CACHE PATH "The cross-built Qt")
endif()
if(GRIDWISE_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH "${GRIDWISE_QT_WINDOWS}")
endif()
# Programs run here (the build machine's); libraries and headers are the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
