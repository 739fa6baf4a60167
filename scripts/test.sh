#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything for Linux (also with
# AddressSanitizer and UndefinedBehaviorSanitizer) and for 32-bit Windows, and runs every
# test: the Windows tests under wine (reported skipped on a machine that runs no 32-bit
# programs); the install, the Debian package, the zip and the installed plug-ins in Ardour
# are tests of the Linux and Windows builds. A clang build adds the sanitizer checks GCC
# lacks (float-cast-overflow) to the engines' tests and runs the chunk fuzzers for a bounded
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

step "Preparing the wine prefix"
export WINEDEBUG=-all
# On a machine that runs no 32-bit programs this says so, and the tests under wine report
# themselves skipped.
if cmake/run-under-wine.sh --version; then
  WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX="$root/build-win32/wineprefix" wineboot --init >/dev/null 2>&1 || true
  WINEPREFIX="$root/build-win32/wineprefix" wineserver --wait || true
fi

step "Running every test"
# One CTest run over the five builds, so that its summary covers them all.
mkdir -p build-all
cat > build-all/CTestTestfile.cmake <<CTEST
subdirs("$root/build" "$root/build-asan" "$root/build-tsan" "$root/build-clang-ubsan" "$root/build-win32")
CTEST
status=0
ctest --test-dir build-all -j "$jobs" --output-on-failure --timeout 600 || status=$?
WINEPREFIX="$root/build-win32/wineprefix" wineserver -k 2>/dev/null || true
exit $status
