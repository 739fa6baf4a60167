# Cross-build for 32-bit Windows with Debian's mingw-w64 (posix thread model, which has
# std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Doubles in SSE2 registers rather than on the x87 stack: every result is rounded to 64
# bits the same way whatever the register pressure, as on x86_64, so processing does not
# depend on how a block is cut. Every x86 processor a host runs on today has SSE2.
#
# The 32-bit C runtime's malloc aligns to 8 bytes, while the compiler takes plain new as
# aligning to 16; -faligned-new=8 makes every type that needs 16 (the SSE2 lane state of
# the engines) go through the aligned operator new.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -faligned-new=8")

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under wine, through a wrapper that reports them skipped on a machine that runs
# no 32-bit programs.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh)
