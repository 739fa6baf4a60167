#!/bin/sh
# The editors' opening time and memory at 100 %, 150 % and 200 %: each plug-in's Linux
# module in an X window (Xvfb) and its 64-bit Windows DLL under wine, through
# editor_open_time (bench/EditorOpenTime.cpp). Run after a build of both trees (build and
# build-win64; BUILD_DIR and WIN_BUILD_DIR pick others). Prints a table per module, then
# the size of each module file.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
windows=${WIN_BUILD_DIR:-build-win64}
scales="1 1.5 2"
server="-screen 0 2048x1536x24 -noreset"

for plugin in Orvalon2 Orvalon Pimlet; do
  echo "## JRQ $plugin, Linux ($build/vst/JRQ_$plugin.so)"
  xvfb-run -a -s "$server" "$build/bench/editor_open_time" "$build/vst/JRQ_$plugin.so" $scales
  if [ -x "$windows/bench/editor_open_time.exe" ] && [ -x /usr/lib/wine/wine64 ]; then
    echo "## JRQ $plugin, 64-bit Windows under wine ($windows/vst/JRQ_$plugin.dll)"
    prefix=$(mktemp -d)
    WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
      xvfb-run -a -s "$server" sh -c '"$0" "$@"; status=$?; wineserver -w; exit $status' \
      /usr/lib/wine/wine64 "$windows/bench/editor_open_time.exe" "$windows/vst/JRQ_$plugin.dll" $scales
    rm -rf "$prefix"
  fi
done
echo "## Module files"
ls -l "$build"/vst/*.so "$windows"/vst/*.dll 2>/dev/null | awk '{ printf "%s %.1f MB\n", $NF, $5 / 1048576 }'
