#!/usr/bin/env bash
# CPU against peers: renders the same 60 seconds of stereo demo material (44.1 kHz) through
# each mode of our plug-ins and through the LSP plug-ins doing comparable work, in the same
# host, jrq-render, several times each, and prints the median CPU seconds of the plug-ins'
# process calls, realtime factors (seconds of audio per CPU second) and the ratio of our
# realtime factor to the peer's, next to the target for it. Each of our modes also renders
# the material followed by 60 seconds of silence; the silence row gives what the silence
# cost over what the loud material cost (the difference of the two renders). A benchmark,
# not a test: run it on a quiet machine.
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
"$build/bin/jrq-demo-material" --seconds 60 --rate 44100 "$work/loud.wav"
sox "$work/loud.wav" "$work/loud-silence.wav" pad 0 60

orvalon2=$build/vst/JRQ_Orvalon2.so
orvalon=$build/vst/JRQ_Orvalon.so
pimlet=$build/vst/JRQ_Pimlet.so
# Stereo (parameter 2, "Mono Stereo"), Auto and Brickwall on; then the mode's own settings.
auto_brickwall="--param 2=1 --param Auto=1 --param Brickwall=1"
single="$auto_brickwall --param Mode=0 --param Link=1"
unlinked="$auto_brickwall --param Mode=1 --param Link=0"
limiter_plain="LSP Limiter Stereo, no oversampling"
limiter_2x="LSP Limiter Stereo, full 2x"
multiband="LSP Multiband Compressor Stereo"

# name | plug-in file | setup options (split on spaces) | peer | target ratio
modes=(
  "Orvalon2 single band, no FAT|$orvalon2|$single --param FAT=0|$limiter_plain|1.3"
  "Orvalon2 single band, FAT|$orvalon2|$single --param FAT=1|$limiter_2x|1.5"
  "Orvalon2 three bands unlinked, FAT|$orvalon2|$unlinked --param FAT=1|$limiter_2x|1.0"
  "Orvalon2 three bands unlinked, no FAT|$orvalon2|$unlinked --param FAT=0|$multiband|"
  "Orvalon single band|$orvalon|$single|$limiter_plain|1.3"
  "Orvalon three bands unlinked|$orvalon|$unlinked|$limiter_plain|0.5"
  "Pimlet (defaults)|$pimlet||$limiter_plain|1.5"
)
# name | plug-in file | setup options
peers=(
  "$limiter_plain|$lsp/limiter-stereo.so|--param ovs=0"
  "$limiter_2x|$lsp/limiter-stereo.so|--param ovs=0.6"
  "$multiband|$lsp/mb-compressor-stereo.so|"
)

field() { sed -n "s/^ *\"$2\": \([0-9.]*\),\{0,1\}$/\1/p" "$1" | head -n 1; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Median CPU seconds of RUNS renders: plug-in, input file, setup options.
cpu_seconds() {
  local plugin=$1 input=$2 setup=$3
  # shellcheck disable=SC2086 # the setup options are meant to split
  for ((i = 0; i < runs; i++)); do
    "$build/bin/jrq-render" --quiet --json "$work/run.json" $setup "$plugin" \
      "$input" "$work/out.wav" >/dev/null
    field "$work/run.json" cpuSeconds
  done | median
}

realtime() { awk -v s="$1" 'BEGIN { printf "%.0fx", 60 / s }'; }
quotient() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

declare -A peer_cpu
for peer in "${peers[@]}"; do
  IFS='|' read -r name plugin setup <<<"$peer"
  [ -e "$plugin" ] && peer_cpu[$name]=$(cpu_seconds "$plugin" "$work/loud.wav" "$setup")
done

echo "60 s of 44.1 kHz stereo demo material, blocks of 512, median of $runs runs; $(date -u +%Y-%m-%d)"
echo "machine: $(sed -n 's/^model name\t*: //p' /proc/cpuinfo | head -n 1), $(nproc) CPUs"
echo
echo "| mode | CPU s | ours | peer doing comparable work | peer | ratio | target |"
echo "|---|---:|---:|---|---:|---:|---:|"
silence_rows=()
for mode in "${modes[@]}"; do
  IFS='|' read -r name plugin setup peer target <<<"$mode"
  [ -e "$plugin" ] || { echo "skipping $name: $plugin is missing" >&2; continue; }
  loud=$(cpu_seconds "$plugin" "$work/loud.wav" "$setup")
  both=$(cpu_seconds "$plugin" "$work/loud-silence.wav" "$setup")
  theirs=${peer_cpu[$peer]:-}
  if [ -n "$theirs" ]; then
    printf '| %s | %.3f | %s | %s | %s | %s | %s |\n' "$name" "$loud" "$(realtime "$loud")" \
      "$peer" "$(realtime "$theirs")" "$(quotient "$theirs" "$loud")" "${target:+≥ $target}"
  else
    printf '| %s | %.3f | %s | %s | - | - | |\n' "$name" "$loud" "$(realtime "$loud")" "$peer"
  fi
  silence=$(awk -v b="$both" -v l="$loud" 'BEGIN { printf "%.3f", b - l }')
  silence_rows+=("$(printf '| %s | %.3f | %.3f | %s | ≤ 1.05 |' "$name" "$loud" "$silence" \
    "$(quotient "$silence" "$loud")")")
done
echo
echo "| silence after loud | loud CPU s | silence CPU s | silence / loud | target |"
echo "|---|---:|---:|---:|---:|"
printf '%s\n' "${silence_rows[@]}"
