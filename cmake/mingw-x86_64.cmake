# Cross-build for 64-bit Windows with Debian's mingw-w64 (posix thread model, which has
# std::thread and std::mutex), for 64-bit hosts; shipped beside the 32-bit build
# (mingw-i686.cmake) in one zip (scripts/package.sh). No -march: the x86-64 baseline, whose
# SSE2 is the floor every shipped build runs on. Doubles are in SSE2 registers on x86_64
# anyway, and the C runtime's malloc aligns to 16 bytes.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Debian's 64-bit wine loader.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
