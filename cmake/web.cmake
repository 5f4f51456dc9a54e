# WebAssembly with Debian's emscripten, each program a module that a page starts with its words.
set(emscripten_toolchain /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${emscripten_toolchain})
  if(CMAKE_GENERATOR MATCHES "^Ninja")
    include(CMakeNinjaFindMake)
  endif()
  message(FATAL_ERROR "emscripten not found: apt-get install emscripten")
endif()
include(${emscripten_toolchain})

# emcc's JavaScript steps load Debian's acorn from /usr/share/nodejs, which only Debian's own node
# looks in: another node on PATH finds it there when told. Only a link runs those steps.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# A module per program, started by the page as often as it likes: its factory's name set where it
# is built; no run at load; its runtime ended at exit, so that stdio is flushed; the wasm inside
# the script, as a page opened from the file system may fetch nothing; FS for its files and its
# standard streams, in every program, even one that opens no file.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sMODULARIZE -sENVIRONMENT=web,worker -sSINGLE_FILE -sINVOKE_RUN=0 -sEXIT_RUNTIME -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM -sEXPORTED_RUNTIME_METHODS=callMain,FS")

# Debian 12's emscripten has libc++ 13, which lacks C++20 algorithms that the sources call: given
# to every source, and empty with a newer library.
add_compile_options(-include ${CMAKE_CURRENT_LIST_DIR}/web-libcxx.hpp)
