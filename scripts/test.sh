#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything for Linux (also with
# AddressSanitizer and UndefinedBehaviorSanitizer) and for 64-bit and 32-bit Windows, and
# runs every test: the Windows tests under wine, the 64-bit build's everywhere, the 32-bit
# build's where the machine runs 32-bit programs (elsewhere they report themselves skipped);
# the install, the Debian package, the zip of both Windows builds and the installed plug-ins
# in Ardour are tests of the Linux and Windows builds. A clang build adds the sanitizer checks GCC lacks
# (float-cast-overflow) to the engines' tests and runs the chunk fuzzers for a bounded
# number of inputs. The last lines are CTest's summary of them all.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

step() { printf '\n==== %s\n' "$*"; }

step "Installing packages"
bash scripts/install-deps.sh

step "Linux build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DJRQ_TEST_PREFIX=linux. >/dev/null
cmake --build build -j "$jobs"

step "Linux build with sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJRQ_SANITIZE=ON \
  -DJRQ_BUILD_BENCHMARKS=OFF -DJRQ_TEST_PREFIX=asan. >/dev/null
cmake --build build-asan -j "$jobs"

step "Linux build of the concurrency tests with ThreadSanitizer"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJRQ_TSAN=ON \
  -DJRQ_BUILD_BENCHMARKS=OFF -DJRQ_TEST_PREFIX=tsan. >/dev/null
cmake --build build-tsan -j "$jobs" --target orvalon_concurrency_tests pimlet_concurrency_tests \
  editor_concurrency_tests

step "Linux build with clang: the engines' tests and the chunk fuzzers, sanitized"
cmake -S . -B build-clang-ubsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DJRQ_SANITIZE=ON -DJRQ_FUZZ=ON \
  -DJRQ_BUILD_BENCHMARKS=OFF -DJRQ_TEST_PREFIX=clang. >/dev/null
cmake --build build-clang-ubsan -j "$jobs" --target check_programs

step "Windows (32-bit) cross-build"
cmake -S . -B build-win32 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DJRQ_TEST_PREFIX=win32. >/dev/null
cmake --build build-win32 -j "$jobs"

# The 64-bit build's tests also pack the 32-bit build into the zip and share settings with it.
step "Windows (64-bit) cross-build"
cmake -S . -B build-win64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DJRQ_TEST_PREFIX=win64. \
  -DJRQ_WINDOWS_32BIT_BUILD="$root/build-win32" >/dev/null
cmake --build build-win64 -j "$jobs"

# prepare_wine_prefix <build folder> <wine loader> [<variable>=<value>...]: a fresh prefix
# for the build's tests (mono and gecko are not needed by any test).
prepare_wine_prefix() {
  local build=$1 loader=$2
  shift 2
  env "$@" WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$root/$build/wineprefix" \
    "$loader" wineboot --init >/dev/null 2>&1 || true
  WINEPREFIX="$root/$build/wineprefix" wineserver --wait || true
}

step "Preparing the wine prefixes"
export WINEDEBUG=-all
builds=(build build-asan build-tsan build-clang-ubsan build-win32 build-win64)
prepare_wine_prefix build-win64 /usr/lib/wine/wine64
# On a machine that runs no 32-bit programs the wrapper says so, and the 32-bit tests under
# wine report themselves skipped.
wine_status=0
cmake/run-under-wine.sh --version || wine_status=$?
if [ "$wine_status" -ne 77 ]; then
  prepare_wine_prefix build-win32 wine WINEARCH=win32
fi

step "Running every test"
# One CTest run over every build, so that its summary covers them all.
mkdir -p build-all
{
  printf 'subdirs('
  printf '"%s" ' "${builds[@]/#/$root/}"
  printf ')\n'
} > build-all/CTestTestfile.cmake
status=0
ctest --test-dir build-all -j "$jobs" --output-on-failure --timeout 600 || status=$?
for build in build-win32 build-win64; do
  [ -d "$root/$build/wineprefix" ] && WINEPREFIX="$root/$build/wineprefix" wineserver -k 2>/dev/null || true
done
exit $status
