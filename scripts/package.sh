#!/usr/bin/env bash
# Makes the two packages users install, in out/packages: the Debian package of the Linux
# build, and one zip of both Windows builds (the 64-bit and the 32-bit plug-ins, each with
# jrq-render.exe, in folders of their own). Builds what they hold first (in build,
# build-win64 and build-win32, the folders scripts/test.sh uses).
#
#   scripts/package.sh                 both packages
#   SKIP_SETUP=1 scripts/package.sh    no apt: the packages are already there
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=${OUT_DIR:-out/packages}
shipped=(orvalon2_plugin orvalon_plugin pimlet_plugin jrq-render)

if [ -z "${SKIP_SETUP:-}" ]; then
  bash scripts/install-deps.sh
fi

# The packages put the plug-ins where hosts look under /usr: lib/vst, whatever a user's
# own configuration of these folders chose.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DJRQ_VST_INSTALL_DIR=lib/vst >/dev/null
cmake --build build -j "$(nproc)" --target "${shipped[@]}"
cmake -S . -B build-win32 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DJRQ_VST_INSTALL_DIR=lib/vst >/dev/null
cmake --build build-win32 -j "$(nproc)" --target "${shipped[@]}"
cmake -S . -B build-win64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DJRQ_VST_INSTALL_DIR=lib/vst >/dev/null
cmake --build build-win64 -j "$(nproc)" --target "${shipped[@]}"

rm -rf "$out"
mkdir -p "$out"
cpack --config build/CPackConfig.cmake -B "$out/linux" >/dev/null
mv "$out"/linux/*.deb "$out"/
rm -rf "$out/linux"
cmake -DBUILD64="$root/build-win64" -DBUILD32="$root/build-win32" -DOUT="$out" \
  -P cmake/packaging/MakeWindowsZip.cmake >/dev/null
echo "Packages in $out:"
ls -1 "$out"
