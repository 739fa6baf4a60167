#!/usr/bin/env bash
# CPU against peers: renders the same 60 seconds of stereo demo material through our
# plug-ins (their heaviest and a typical mode) and through two LSP plug-ins in the same
# host, jrq-render, several times each, and prints the CPU seconds of the plug-ins' process
# calls (the median of the runs), realtime factors and the ratio ours / theirs. A
# benchmark, not a test: run it on a quiet machine.
#
#   bench/peers.sh [RUNS]          BUILD_DIR=build by default; RUNS=5
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${1:-5}
lsp=/usr/lib/vst/lsp-plugins

if [ ! -e "$lsp/limiter-stereo.so" ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get install -y -qq --no-install-recommends lsp-plugins-vst >/dev/null
fi
if [ -z "${SKIP_BUILD:-}" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$(nproc)" --target jrq-render jrq-demo-material \
    orvalon2_plugin orvalon_plugin pimlet_plugin >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/jrq-demo-material" --seconds 60 "$work/material.wav"

# name | plug-in file | setup options (one string, split on spaces; names without spaces)
configs=(
  "Orvalon2 heaviest (multiband, FAT 2x rate)|$build/vst/JRQ_Orvalon2.so|--program 17 --param FAT=1"
  "Orvalon2 typical (Mastering First Aid)|$build/vst/JRQ_Orvalon2.so|--program 1"
  "Orvalon heaviest (multiband)|$build/vst/JRQ_Orvalon.so|--program 17"
  "Orvalon typical (Mastering First Aid)|$build/vst/JRQ_Orvalon.so|--program 1"
  "Pimlet typical (Bass Line Track)|$build/vst/JRQ_Pimlet.so|--program 7"
  "LSP Limiter Stereo (Full x2, 5 ms look-ahead)|$lsp/limiter-stereo.so|--param ovs=0.6"
  "LSP Multiband Compressor Stereo (defaults)|$lsp/mb-compressor-stereo.so|"
)

field() { sed -n "s/^ *\"$2\": \([0-9.]*\),\{0,1\}$/\1/p" "$1" | head -n 1; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A cpu
names=()
for config in "${configs[@]}"; do
  IFS='|' read -r name plugin setup <<<"$config"
  [ -e "$plugin" ] || { echo "skipping $name: $plugin is missing" >&2; continue; }
  names+=("$name")
  # shellcheck disable=SC2086 # the setup options are meant to split
  for ((i = 0; i < runs; i++)); do
    "$build/bin/jrq-render" --quiet --json "$work/run.json" $setup "$plugin" \
      "$work/material.wav" "$work/out.wav" >/dev/null
    field "$work/run.json" cpuSeconds
  done >"$work/times"
  cpu[$name]=$(median <"$work/times")
done

limiter=${cpu["LSP Limiter Stereo (Full x2, 5 ms look-ahead)"]:-}
multiband=${cpu["LSP Multiband Compressor Stereo (defaults)"]:-}
ratio() { [ -n "$2" ] && awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }' || echo "-"; }

echo "60 s of 48 kHz stereo, blocks of 512, median of $runs runs; $(date -u +%Y-%m-%d)"
echo "machine: $(sed -n 's/^model name\t*: //p' /proc/cpuinfo | head -n 1), $(nproc) CPUs"
echo
echo "| configuration | CPU s | realtime | ours / LSP Limiter | ours / LSP MB Comp |"
echo "|---|---:|---:|---:|---:|"
for name in "${names[@]}"; do
  seconds=${cpu[$name]}
  realtime=$(awk -v s="$seconds" 'BEGIN { printf "%.0fx", 60 / s }')
  if [[ $name == LSP* ]]; then
    printf '| %s | %.3f | %s | | |\n' "$name" "$seconds" "$realtime"
  else
    printf '| %s | %.3f | %s | %s | %s |\n' "$name" "$seconds" "$realtime" \
      "$(ratio "$seconds" "$limiter")" "$(ratio "$seconds" "$multiband")"
  fi
done
