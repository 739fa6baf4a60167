#!/usr/bin/env bash
# Makes the two packages users install: the Debian package of the Linux build and the zip
# of the 32-bit Windows build, in out/packages. Builds what they hold first (in build and
# build-win32, the folders scripts/test.sh uses).
#
#   scripts/package.sh                 both packages
#   SKIP_SETUP=1 scripts/package.sh    no apt: the packages are already there
set -euo pipefail
cd "$(dirname "$0")/.."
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

rm -rf "$out"
mkdir -p "$out"
cpack --config build/CPackConfig.cmake -B "$out/linux" >/dev/null
cpack --config build-win32/CPackConfig.cmake -B "$out/win32" >/dev/null
mv "$out"/linux/*.deb "$out"/win32/*.zip "$out"/
rm -rf "$out/linux" "$out/win32"
echo "Packages in $out:"
ls -1 "$out"
