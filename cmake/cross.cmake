# What the cross toolchains share: Debian's cross compiler for cross_triple, static programs, and
# qemu-user (cross_qemu) to run them and their tests on this machine.
set(CMAKE_SYSTEM_NAME Linux)

# GoogleTest's project enables C as well.
find_program(CMAKE_CXX_COMPILER ${cross_triple}-g++)
find_program(CMAKE_C_COMPILER ${cross_triple}-gcc)
# After a fatal error CMake runs no command, its own search for Ninja included, and would add that
# it found none: that search is made first, so that the message names only what is missing.
macro(cross_missing what)
  if(CMAKE_GENERATOR MATCHES "^Ninja")
    include(CMakeNinjaFindMake)
  endif()
  message(FATAL_ERROR "${what}")
endmacro()
if(NOT CMAKE_CXX_COMPILER OR NOT CMAKE_C_COMPILER)
  cross_missing("${cross_triple}-g++ not found: apt-get install g++-${cross_triple}")
endif()
find_program(CMAKE_CROSSCOMPILING_EMULATOR ${cross_qemu})
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  cross_missing("${cross_qemu} not found: apt-get install qemu-user")
endif()

# Libraries and headers of the target only; programs (gnuplot, the emulator) of this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${cross_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static, so that the emulator needs no copy of the target's shared libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
