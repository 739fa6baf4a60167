#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything for Linux (also with
# AddressSanitizer and UndefinedBehaviorSanitizer) and for 32-bit Windows, and runs every
# test: the Windows tests under wine (on a machine that runs no 32-bit programs they report
# themselves skipped, and run in a 64-bit Windows build under 64-bit wine instead); the
# install, the Debian package, the zip and the installed plug-ins in Ardour are tests of the
# Linux and Windows builds. A clang build adds the sanitizer checks GCC lacks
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

# prepare_wine_prefix <build folder> <wine loader>: a fresh prefix for the build's tests
# (mono and gecko are not needed by any test).
prepare_wine_prefix() {
  WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$root/$1/wineprefix" "$2" wineboot --init >/dev/null 2>&1 || true
  WINEPREFIX="$root/$1/wineprefix" wineserver --wait || true
}

step "Preparing the wine prefix"
export WINEDEBUG=-all
builds=(build build-asan build-tsan build-clang-ubsan build-win32)
# On a machine that runs no 32-bit programs the wrapper says so, the 32-bit tests under wine
# report themselves skipped, and the same tests run in a 64-bit build under 64-bit wine.
wine_status=0
cmake/run-under-wine.sh --version || wine_status=$?
if [ "$wine_status" -ne 77 ]; then
  prepare_wine_prefix build-win32 wine
else
  step "Windows (64-bit) cross-build, for the Windows tests on this machine"
  cmake -S . -B build-win64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DJRQ_TEST_PREFIX=win64. >/dev/null
  cmake --build build-win64 -j "$jobs"
  prepare_wine_prefix build-win64 /usr/lib/wine/wine64
  builds+=(build-win64)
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
